"""The rooms of Brambleholt, drawn by hand.

Every room is 20 rows of 20 tile characters, row 0 at the top (north) and
column 0 at the left (west).  mapgen.py adds the one-character separators and
writes the files under res/map/.

Legend (the game's tile characters):
  b wall            c invisible wall   y hedge (looks like a wall, passable)
  . floor           a star             l bear (+30 hp)       k pill
  w item box        d thorns (hurt)    e f h i j flower turrets
  v bomb            m n o keys 1-3     p q r locks for keys 1-3
  s t u shop bear, shop pill, key on display               A B C D signs
  x way down to level 2                z way to the boss
"""

ROOMS = {}

# --------------------------------------------------------------------------
# Level 1
# --------------------------------------------------------------------------

# (0, 0) The sunflower plaza: the start.  Four doors, hedge beds, the
# welcome sign, and the first trail of stars toward the west door.
ROOMS["0-0"] = """
bbbbbbbb....bbbbbbbb
b........aaa.......b
b.yyyyy..aaa..yyyy.b
b.y...y..aaa..yaay.b
b.y.l.y..aaa..yaay.b
b.yy.yy.......yy.y.b
b..................b
b......A...........b
....................
.aaaaaaaa...........
.aaaaaaaa...........
.aaaaaaaa...........
b..................b
b.yy.yy.y.y.y..aaa.b
b.y...y.....y..aaa.b
b.y.w.y.y.y.y..aaa.b
b.y...y.....y..aaa.b
b.yyyyy.y.y.y......b
b..................b
bbbbbbbbbbbbbbb....b
"""

# (1, 0) The star road: a road of stars from the plaza to the stairs down
# to the south-west, between two hedge beds and a thorn garden.
ROOMS["1-0"] = """
bbbbbbbb....bbbbbbbb
b.......y..y.......b
b.yyyy..y..y..yyyy.b
b.y..y..y..y..y..y.b
b.y.ly..y..y..yw.y.b
b.yy.y..y..y..y.yy.b
b..................b
b..................b
....................
....aaaaaaaaaaaaaaa.
....aaaaaaaaaaaaaaa.
....aaaaaaaaaaaaaaa.
b.aaa.yyyyyyyyyyyy.b
b.aaa.y..........y.b
b.aaa.y..d....d..y.b
b.aaa.y....k.....y.b
b.aaa.y..d....d..y.b
b.aaa.y..........y.b
b.aaa.yyyyyyyyyyyy.b
bb....bbbbbbbbbbbbbb
"""

# (1, -1) The quimble's walk: a lane of stars down the west side; the
# turrets on the east guard two walled flower beds.
ROOMS["1-n1"] = """
bb....bbbbbbbbbbbbbb
b.aaa.y............b
b.aaa.y.yyyy..yyyy.b
b.aaa.y.y..i..i..y.b
b.aaa.y.y........y.b
b.aaa.y.y..a..a..y.b
b.aaa.y.yyyy..yyyy.b
b.aaa.y............b
b.aaa...............
b.aaa...............
b.aaa.y.............
b.aaa.y.............
b.aaa.y............b
b.aaa.y.yyyy..yyyy.b
b.aaa.y.y..l.....y.b
b.aaa.y.y.....w..y.b
b.aaa.y.y..k.....y.b
b.aaa.y.yyyy..yyyy.b
b.aaa.y............b
bb....bbbbbbbbbbbbbb
"""

# (1, -2) The crossroads before the shop: the star lane turns east to the
# shop; west lies the torvik's hall, south the vault.  A bear waits behind
# two bombs, four stars among thorns.
ROOMS["1-n2"] = """
bb....bbbbbbbbbbbbbb
..aaa.y............b
..aaa.y.yy.yy.yy.y.b
..aaa.y.y.a.a.a.yy.b
..aaa.y.y.a.l.a..y.b
b.aaa.y.yy.yy.yy.y.b
b.aaa.y............b
b.aaa.y.yyyyyyyyyy.b
b.aaa...............
b.....aaaaaaaaaaaaa.
b.....aaaaaaaaaaaaa.
b.....aaaaaaaaaaaaa.
b..................b
bbbbvvbb....b......b
b..l...b....b.d..d.b
b.a..a.b....b..aa..b
b.a..a.b....b..aa..b
b..aa..b....b.d..d.b
bbbbbbbb....b......b
bbbbbbbb....bbbbbbbb
"""

# (0, -2) The shop.  The key on display, the price sign, and on the counter
# the bear, the pill and the first key (150 stars).
ROOMS["0-n2"] = """
bbbbbbbbbbbbbbb....b
b..................b
b..................b
b..................b
b.bbb..............b
b.bub..............b
b.bbb..............b
b..................b
...................b
...................b
...................b
...................b
b..................b
b..B.s..t..m.......b
b..................b
b..................b
b..................b
b..................b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (0, -1) The well court: an avenue of stars on the east side links the
# plaza and the shop; the anime guards the crossing.
ROOMS["0-n1"] = """
bbbbbbbbbbbbbbb....b
b..............aaa.b
b.yyyyy..yyyy..aaa.b
b.y...y..y..y..aaa.b
b.y.k.y..y.ly......b
b.y...y..y..y..aaa.b
b.yy.yy..yy.y..aaa.b
b..............aaa.b
....................
....................
....................
....................
b..............aaa.b
b.yyyyyyyyyy...aaa.b
b.y........y...aaa.b
b.y.dd..dd.y.......b
b.y.dd..dd.y...aaa.b
b.y...w....y...aaa.b
b.yyyyy.yyyy...aaa.b
bbbbbbbbbbbbbbb....b
"""

# (0, 1) The orchard: rows of trees to the west, an avenue north from the
# plaza that turns east toward the gate, and a star held by four bombs.
ROOMS["0-1"] = """
bbbbbbbbbbbbbbbbbbbb
b......y............
b.y.y..y......aaaa..
b......y......aaaa..
b.y.y..y............
b......y.aaay.yyyyyb
b.y.y..y.aaay.y...yb
b......y.aaay.y.l.yb
.......y....y.y...yb
.y.y...y....y.yy.yyb
.......y....y......b
.y.y...y....y......b
b......y.aaay......b
b.yy.yyy.aaay..v...b
b.y...yy.aaay.vav..b
b.y.w.yy....y..v...b
b.y...yy....y......b
b.yyyyyy....y......b
b......y....y......b
bbbbbbbb....bbbbbbbb
"""

# (1, 1) The treasure garden of the quimble: four hedge beds with an item
# box, a bear, a pill and stars; a guardian turret by the south door.
ROOMS["1-1"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b.yyyyy......yyyyy.b
b.y.a.y......y.a.y.b
b.y.w.y..aa..y.l.y.b
b.y.a.y..aa..y.a.y.b
b.yy.yy......yy.yy.b
b..................b
b...................
b..a.a.a.a.a.a.a....
b...a.a.a.a.a.a.....
b...................
b..................b
b.yy.yy......yy.yy.b
b.y.a.y......y.a.y.b
b.y.k.y...e..y.w.y.b
b.y.a.y......y.a.y.b
b.yyyyy......yyyyy.b
b..................b
bbbbbbbb....bbbbbbbb
"""

# (2, 0) The windmill field: from the road a path climbs north-west past
# rows of turrets that fire along the lower field.
ROOMS["2-0"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
...aa..............b
...aa..yyyy..yyyy..b
...aa..y..y..y..y..b
.......y.ly..y.ay..b
b......yy.y..yy.y..b
b..................b
b..aa.aa.aa.aa.aa...
b...................
b...................
b..aa.aa.aa.aa.aa...
b..................b
b.yyyyyyyyyyyyyyyy.b
b.f...............hb
b.y.a..a..a..a..a..b
b.y..a..a..a..a...yb
b.f...............hb
b.yyyyyyyyyyyyyyyy.b
bbbbbbbbbbbbbbbbbbbb
"""

# (3, 0) The torvik's meadow.  The red world lies south, behind the gate
# that the third key opens; a sign there remembers.
ROOMS["3-0"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
....................
..aaa..aaa..aaa.....
....................
....................
b..................b
b.yyy..yyy..yyy....b
b.y.y..y.y..y.y....b
b.yyy..yyy..yyy....b
b..................b
b....d....d........b
b..................b
b..................b
b...........bD...b.b
b.yyy..yyy..b....b.b
b.y.y..y.y..brrrrb.b
b.yyy..yyy..b....b.b
b...........b....b.b
bbbbbbbbbbbbbb....bb
"""

# (4, 0) The hidden treasury at the west end of the meadow: stars, bears
# and item boxes, some of them behind bombs.
ROOMS["4-0"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b.aaaaaaaaaaaaaaa...
b.a.............a...
b.a.yyyy...yyyy.a...
b.a.ywly...ylwy.a...
b.a.yyyy...yyyy.a..b
b.a.............a..b
b.aaaaaaaaaaaaaaa..b
b..................b
b..................b
b.bbbbbb....bbbbbb.b
b.b..a.b....b.a..b.b
b.b.lwav....vawl.b.b
b.b..a.b....b.a..b.b
b.bbbbbb....bbbbbb.b
b..................b
b...k..........k...b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (-1, 0) The face's court: pillars, a patterned face that fires back,
# and stars in the four corners.
ROOMS["n1-0"] = """
bbbbbbbb....bbbbbbbb
b..................b
b.aaa..........aaa.b
b.aaa..b....b..aaa.b
b.aaa..........aaa.b
b..................b
b..................b
b..b............b..b
...................b
...................b
...................b
...................b
b..b............b..b
b..................b
b..................b
b.aaa..........aaa.b
b.aaa..b....b..aaa.b
b.aaa..........aaa.b
b..................b
bbbbbbbb....bbbbbbbb
"""

# (-1, -1) The thorn maze: thorny hedges with stars in their bends and a
# bear at the far end.
ROOMS["n1-n1"] = """
bbbbbbbb....bbbbbbbb
b..................b
b.ddddd......ddddd.b
b.d...d......d...d.b
b.d.a.d..aa..d.a.d.b
b.d...d......d...d.b
b.dd.dd......dd.dd.b
b..................b
...................b
...................b
...................b
...................b
b..................b
b.dddddd.dd.dddddd.b
b.d..a........a..d.b
b.d.dddddd.dddd..d.b
b.d.d.a.........ld.b
b.d.dddddddddddddd.b
b.da..a..a..a..a...b
bbbbbbbbbbbbbbbbbbbb
"""

# (-1, 1) The gatehouse: a high road along the top leads east to the red
# world through the gate of the first key; five animes roam the hall.
ROOMS["n1-1"] = """
bbbbbbbbbbbbbbbbbbbb
..a..a..a..a..a..p..
.................p..
..a..a..a..a..a..p..
.................p..
bbbb..bbbbbbbb..bbbb
b..................b
b.yy............yy.b
b.y..............y.b
b..................b
b.....a......a.....b
b..................b
b..................b
b.y..............y.b
b.yy............yy.b
b..................b
b.l..............k.b
b..................b
b..................b
bbbbbbbb....bbbbbbbb
"""

# (-2, 1) The red ruins: broken walls, thorns, and turrets that sweep the
# lower ruins; the high road runs on east.
ROOMS["n2-1"] = """
bbbbbbbbbbbbbbbbbbbb
....................
....................
....................
....................
b.yy.yy.yy.yy.yy.yyb
b..................b
b.d.d..........d.d.b
b..................b
b...yyy......yyy...b
bf..y.y..aa..y.y..hb
b...yyy......yyy...b
b..................b
b.d.d...d..d...d.d.b
bf.......w........hb
b.d.d...d..d...d.d.b
b..................b
b...l..........k...b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (-3, 1) The red cellar.  The third key lies sealed in the bottom left
# corner; the wall above it only looks solid, as the sign hints.
ROOMS["n3-1"] = """
bbbbbbbbbbbbbbbbbbbb
...C...............b
...................b
...................b
...................b
byyybbbbbbbb.......b
byyyb..............b
byyyb.d.d.d.d.d.d..b
byyyb..............b
byyyb..d.......d...b
byyyb.....w........b
byyyb..d.......d...b
byyyb..............b
byyyb.d.d.d.d.d.d..b
byyyb..............b
byyyb.......l......b
b...b..............b
b.o.b..............b
b...b..............b
bbbbbbbbbbbbbbbbbbbb
"""

# (2, -2) The torvik's hall: an open upper gallery from the crossroads to
# the gate of the third key; pillars and thorns below.
ROOMS["2-n2"] = """
bbbbbbbbbbbbbbbbbbbb
.r..................
.r..................
.r..................
.r..................
bb.................b
b..................b
b..b....b....b..b..b
b..................b
b..a.a.a.a.a.a.a...b
b..................b
b..b....b....b..b..b
b..................b
b....d...l...d.....b
b..................b
b..b....b....b..b..b
b..................b
b..a.a.a.a.a.a.a...b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (3, -2) The red antechamber: the upper gallery leads on west; stairs
# climb north into the red court, and a pit in the south floor drops
# into a monster's den.
ROOMS["3-n2"] = """
bbb....bbbbbbbbbbbbb
....................
....................
....................
....................
b.....bbbbbb..bbbbbb
b.....b..........d.b
b.....b.yyy..yyy...b
b..a..b.y.y..y.y...b
b..a..b.yyy..yyy...b
b..a..b............b
b.....b..d.....d...b
b..................b
b..................b
b..a.a.a....D......b
b..........yyyyyy..b
b..........y....y..b
b.l........y....y..b
b..........y....y..b
bbbbbbbbbbbb....bbbb
"""

# (4, -2) The red altar: the second key rests at the end of the gallery.
# Below, two pits open to the west and to the south; the signs remember.
ROOMS["4-n2"] = """
bbbbbbbbbbbbbbbbbbbb
b...................
b.....n.............
b...................
b...................
b.yyyyyyyyyyyyyyyy.b
b..................b
b.d..d..d..d..d..d.b
b..................b
b......y....y......b
b.....D.....l......b
b......y....y......b
........yyyy.......b
..........d........b
.........ddd.......b
..........d........b
b......D...........b
b..................b
b..................b
bb....bbbbbbbbbbbbbb
"""

# (3, -1) The red court: five happies in the middle, the gate from the
# meadow in the north-east, and two dens of monsters east and west.
ROOMS["3-n1"] = """
bbbbbbbbbbbbbb....bb
b..................b
b..d....d....d.....b
b.yyy..........yyy.b
b.y.y..b....b..y.y.b
b.yyy..........yyy.b
b.a..............D.b
b..................b
b....b........b.....
b...................
b...................
b....b........b.....
b..................b
b.D.............l..b
...................b
.......b....b......b
.......b....b......b
...................b
b.....a....a.....k.b
bbb....bbbbbbbbbbbbb
"""

# (1, -3) The vault: three gates, one per key, in a row down to the way
# into the second level.  Gardens to both sides.
ROOMS["1-n3"] = """
bbbbbbbb....bbbbbbbb
b..................b
b..a..a..a..a..a...b
b..................b
b......b....b......b
b.yyy..b....b..yyy.b
b.yay..bppppb..yay.b
b.yyy..b....b..yyy.b
b......b....b......b
b.a.a..brrrrb..a.a.b
b......b....b......b
b.a.a..b....b..a.a.b
b......bqqqqb......b
b.yyy..b....b..yyy.b
b.yly..b....b..yky.b
b.yyy..b....b..yyy.b
b......b....b......b
b......bbbxbb......b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# --------------------------------------------------------------------------
# Level 2
# --------------------------------------------------------------------------

# (1, -4) The arrival garden: a ring of hedges round the arrival spot.
ROOMS["flower1"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b..aa..........aa..b
b..aa..yyyyyy..aa..b
b.....y......y......
b....y........y.....
b....y...aa...y.....
b....y........y.....
b....y........y....b
b....y........y....b
b....y........y....b
b.....y......y.....b
...........yy......b
...................b
...................b
...................b
b..................b
b..l...........l...b
b..................b
bbbbbbbb....bbbbbbbb
"""

# (2, -4) and (0, -4) The twin ponds: a path from the low east door to the
# high west door around two ponds of thorns.
ROOMS["flower0"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b..a..a..a..a......b
b..............yyyyb
...............yddyb
...............ydayb
...............yddyb
...............yyyyb
b..................b
b..yyyyyyy.........b
b..ydddddy.........b
b..yd.a.dy.........b
b..yd.l.dy..........
b..ydddddy..........
b..yyy.yyy..........
b...................
b..................b
b..................b
b..a..a..aa..a..a..b
bbbbbbbb....bbbbbbbb
"""

# (3, -4) The north-west corner: a meadow with turret posts; the path
# turns south toward the daisy.
ROOMS["flower3"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b.yy.yy.yy.yy.aaa..b
b..................b
b...................
b...................
b...................
b...................
b.......y.......y..b
b......yiy.....yiy.b
b..................b
b.....f.yyyyyyyy...b
b.......y.a.a.ay...b
b.......y..l...y...b
b.......y.a.a.ay...b
b.....f.yyyyyyyy...b
b..................b
b..................b
b..................b
bbb....bbbbbbbbbbbbb
"""

# (3, -5) The daisy's field: doors on all four sides; the west door leads
# to the first key.
ROOMS["flower4"] = """
bbb....bbbbbbbbbbbbb
b......y.......y...b
b......y..aaa..y...b
...................b
...................b
...................b
...................b
b..................b
b..yyy..............
b..y.y..............
b..yky..............
b..yyy..............
b..................b
b..d..d......d.....b
b..................b
b...yyyyy..........b
b...y.a.y...h......b
b...y.w.y..........b
b...yyyyy..........b
bbbbbbbbbbbbbb....bb
"""

# (4, -5) The shrine of the first key: the key waits at the end of a
# corridor between thorns.
ROOMS["flower10"] = """
bbbbbbbbbbbbbbbbbbbb
b.................hb
b.dddddddddddddddd.b
b...................
b....ym.............
b...................
b...................
b.dddddddddddddddd.b
bf.................b
b..................b
b.bbvvbb....bbvvbb.b
b.b....b....b....b.b
b.b.l..b....b..l.b.b
b.b....b....b....b.b
b.bbbbbb....bbbbbb.b
b..................b
b...d..d....d..d...b
b..................b
b..................b
bbbbbbbb....bbbbbbbb
"""

# (4, -6) The west terrace: a daisy near the top, bombs sealing an item.
ROOMS["flower12"] = """
bbbbbbbb....bbbbbbbb
b..................b
b..yyy........yyy..b
b..y.y........y.y..b
b..yyy........yyy..b
b..................b
b......bbbbbb......b
b......ba..ab......b
b......b.wl.b......b
b......ba..ab......b
b......bbvvbb......b
b..................b
b..d..d......d..d.hb
b..................b
b...................
b...a.a.a.a.a.......
b...................
b...................
b..................b
bbbbbbbb....bbbbbbbb
"""

# (4, -7) The south-west pit: five happies and thorny corners.
ROOMS["flower11"] = """
bbbbbbbb....bbbbbbbb
b..................b
b.ddd..........ddd.b
b.d.l..........l.d.b
b.d..............d.b
b..................b
b.....b......b.....b
b..................b
b...................
b...................
b...................
b...................
b..................b
b.....b......b.....b
b..................b
b.d..............d.b
b.d..a........a..d.b
b.ddd..........ddd.b
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (3, -7) The daisy's den: from the south-west pit east into the long
# hall; turrets on the ledge above.
ROOMS["flower8"] = """
bbb....bbbbbbbbbbbbb
b..................b
b......yyyyyyyyyyy.b
b......y.i...i...y.b
b......yyyyyyyyyyy.b
b..................b
b..................b
b..d............d..b
...................b
...................b
...................b
...................b
b..d............d..b
b..................b
b...................
b...................
b...................
b...................
b...a..a..a..a..l..b
bbbbbbbbbbbbbbbbbbbb
"""

# (3, -6) The terrace stairs: four doors round a hedge cross.
ROOMS["flower4b"] = """
bbbbbbbbbbbbbb....bb
b..................b
b..a..a..a.........b
b..yyy.......yyy...b
b..yky.......ywy...b
b..yyy.......yyy...b
b..................b
b........yy........b
b........yy.........
b......yyyyyy.......
b......yyyyyy.......
b........yy.........
b........yy........b
b...d..........d...b
...................b
....l..............b
...................b
...................b
b..........d.d.....b
bbb....bbbbbbbbbbbbb
"""

# (0, -7), (1, -7), (2, -7) The long hall: one corridor east to west with
# a branch north; thrice the same.
ROOMS["flower7"] = """
bbbbbbbb....bbbbbbbb
b......b....b......b
b.y..y.b....b.y..y.b
b......b....b......b
b.a..a.b....b.a..a.b
b......b....b......b
b.y..y.b....b.y..y.b
b......b....b......b
b.a..a.b....b.a..a.b
b......b....b......b
b.y..y.b....b.y..y.b
b......b....b......b
b..j............j..b
b..................b
....................
....................
....................
....................
b..................b
bbbbbbbbbbbbbbbbbbbb
"""

# (-1, -7) The shrine of the second key: the key on the way down from the
# north door; the third key in a cell behind thorns.
ROOMS["flower6"] = """
bbbbbbbbbbbb....bbbb
b..................b
b.bbbbb............b
b.b...b.........yyyb
b.b.o.b.........ylyb
b.b...b.........yyyb
b.bdddb............b
b..............n...b
b..................b
b..d...............b
b.................yb
b......d...d.......b
b..................b
b...y..............b
...................b
...................b
...................b
...................b
b..l...............b
bbbbbbbbbbbbbbbbbbbb
"""

# (-1, -5) and (-1, -6) The east stairs: a corridor from the west door
# turns south, and the north and south doors line up.
ROOMS["flower5"] = """
bbbbbbbbbbbb....bbbb
b..........b....byyb
b.yyy.yyy..b....byyb
b.y.a.a.y..b....byyb
b.y.k...y..b....byyb
b.y.a.a.y..b....byyb
b.yyy.yyy..b....byyb
b..........b....byyb
................byyb
................byyb
................byyb
................byyb
b..........b....byyb
b..d....d..b....byyb
b..........b....byyb
b..l.vv....b....byyb
b....vv....b....byyb
b..d....d..b....byyb
b..........b....byyb
bbbbbbbbbbbb....bbbb
"""

# (-1, -4) The north-east nook: a cell of treasure behind the third lock.
ROOMS["flower2"] = """
bbbbbbbbbbbbbbbbbbbb
b..................b
b.bbbbbbbb.........b
b.b..a.a.b...d..d..b
b.b.l..a.b.........b
b.b..a.a.b...d..d..b
b.bbbrrbbb.........b
b..................b
b.......yyyy.......b
b.......y..y.......b
b.......y.wy.......b
b.......yyyy.......b
...................b
...................b
...................b
...................b
b..................b
b..j...........j...b
b..................b
bbbbbbbbbbbb....bbbb
"""

# (2, -5), (1, -5), (0, -5), (2, -6), (0, -6) The empty meadow: no walls
# to be seen, a few hedges, four open doors.
ROOMS["empty"] = """
cccccccc....cccccccc
c..................c
c..................c
c...yy........yy...c
c...yy........yy...c
c..................c
c..................c
c..................c
....................
....................
....................
....................
c..................c
c..................c
c..................c
c...yy........yy...c
c...yy........yy...c
c..................c
c..................c
cccccccc....cccccccc
"""

# (1, -6) The heart of the garden: the way to the boss in a vault of two
# gates, a ring road round it.
ROOMS["flower9"] = """
bbbbbbbb....bbbbbbbb
bl................lb
b..................b
b..................b
b...bbbbbbbbbbbb...b
b...b.....z....b...b
b...b..a.....a.b...b
b...b..........b...b
....b..........b....
....b..........b....
....bbbbqqqqbbbb....
....b..........b....
b...b..a....a..b...b
b...b..........b...b
b...b..........b...b
b...bbbbppppbbbb...b
b..................b
b..................b
bl................lb
bbbbbbbb....bbbbbbbb
"""

# (1, -8) The boss's arena: closed, four bears in the corners.
ROOMS["boss"] = """
bbbbbbbbbbbbbbbbbbbb
bl................lb
b..................b
b..................b
b...y..........y...b
b..................b
b..................b
b..................b
b..................b
b..................b
b..................b
b..................b
b..................b
b..................b
b..................b
b...y..........y...b
b..................b
b..................b
bl................lb
bbbbbbbbbbbbbbbbbbbb
"""


def grid(name):
    """The room as a list of 20 strings of 20 characters."""
    rows = ROOMS[name].strip("\n").split("\n")
    return rows
