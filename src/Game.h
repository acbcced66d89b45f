#pragma once

#include <SDL.h>
#include <fstream>
#include <string>
#include <vector>

#include "AssetManager.h"
#include "Audio.h"
#include "ECS/ECS.h"
#include "GameConstants.h"
#include "Vector2D.h"

class ColliderComponent;
class Map;

// The game: start-up, one frame of events, rules and drawing, and shutdown, in Game.cpp. Its state
// lives in the globals below and in these statics; components reach it only through the static
// services, whose bodies are in the source file named over each group.
class Game {
public:
    Game();
    ~Game();

    void init(const char* title, int xpos, int ypos, int width, int height, bool fullscreen);
    void handleEvents();
    void update();
    void render();
    void clean();
    bool running() { return isRunning; }

    SDL_Window* window = nullptr;
    static SDL_Renderer* renderer;
    static SDL_Event event;
    static AssetManager* assets;

    // --- state services: GameState.cpp -------------------------------------------
    // Whether `col` overlaps the player's collider; every touch test uses it, not only coins.
    static bool coinplayer(const ColliderComponent& col);
    static void starplus();
    static void playerDamage(int dmg);
    static Vector2D getplayerpos();
    static Vector2D getplayermap();
    static void playsfx(int sfx);
    // Statistics by number (the Stat names): 1 speed, 2 ballspeed, 3 maxhp, 4 HP, 5 starcount,
    // 6 pdamamge, 7 item1 (read only), 8 level (read only); the int ones are stored truncated toward zero.
    static float getStat(unsigned int bruh);
    static void setStat(unsigned int bruh, float value);
    // Shows `path` as the full-screen picture for `time` frames: the count is in frames, not seconds.
    static void fgbyseconds(int time, const char* path);
    static void setcurrentpathc(const char* path);
    static std::string getcurrentpathc();
    static void key1true();
    static void key2true();
    static void key3true();
    static bool getkeybool(unsigned int keynum);
    // 1 while the first power-up item (the four-way shot) is owned, else 0; nothing calls it.
    static int skullblue();

    // --- spawned entities, items and level changes: Spawn.cpp --------------------
    static void shyoot(float posx, float posy, float velx, float vely, bool enemybullet, const char* imgpath);
    static void explosion(int x, int y, int s);
    static void createTextBox(std::string text, std::string text2);
    static void deleteTextBox();
    static void itemtb(std::string text, std::string text2);
    static void itemget(unsigned int number);
    static void changelevel();
    static void bosstime();
    static void win();

    // --- the enemy roster: Roster.cpp --------------------------------------------
    static void makenemy(float speed, int sizex, int sizey, int posx, int posy, int mapx, int mapy, int hp,
                         const char* file, unsigned int anim);

    // --- rooms: Map.cpp ----------------------------------------------------------
    // Clears the standing room (destroys its tiles, walls and shots), then sets the background picture.
    static void changebg(const char* path);

    // --- room data files: RoomData.cpp -------------------------------------------
    // Removes every pickup standing at a position that `file` records, whatever its kind.
    static void deletestars(const char* file);
    // Appends the collected-pickup record of a pickup at `position` to the current room data file,
    // through `file`, the collider's own stream, which stays open until the collider is destroyed.
    static void recordpickup(std::ofstream& file, const Vector2D& position);
    // The full progress reset: empties a fixed list of room data files and also forgets the keys.
    static void removealldata();
    static void removekeydata();

private:
    bool isRunning = false;
};

enum groupLabels : std::size_t {
    groupMap,
    groupPlayer,
    groupEnemies,
    groupBackground,
    groupColliders,
    groupUI,
    groupCoin,
    groupObstacle,
    groupProjectiles,
    groupBullets,
    groupBombs,
    groupITEMUI
};

// --- the game module's globals, defined (and so constructed, in this order) in Game.cpp ---
extern Manager manager;
extern Audio se;
extern Entity& player;
extern Entity& background;
extern Entity& frontground;
extern Entity& starUI;
extern Entity& hpUI;
extern std::string currentpathc;
extern std::fstream starfile;
extern std::vector<Entity*>& tiles;
extern std::vector<Entity*>& players;
extern std::vector<Entity*>& backgrounds;
extern std::vector<Entity*>& colliders;
extern std::vector<Entity*>& UI;
extern std::vector<Entity*>& stars;
extern std::vector<Entity*>& obstacles;
extern std::vector<Entity*>& projectiles;
extern std::vector<Entity*>& bullets;
extern std::vector<Entity*>& enemies;
extern std::vector<Entity*>& bombs;
extern std::vector<Entity*>& itemui;

extern Map* map;
extern SDL_Color yellow;
extern SDL_Color red;

extern unsigned int fg;
extern bool keyrelease;
extern bool gameOver;
extern bool maploaded;
extern int level;
extern int starcount;
extern int HP;
extern int maxhp;
extern float speed;
extern float ballspeed;
extern int pdamamge;
extern bool kred;
extern bool kgreen;
extern bool kblue;
extern int currenttime;
extern int maxtime;
extern bool shop;
extern bool redworld;
extern bool item1;
extern bool item2;
extern bool item3;
extern bool item4;
