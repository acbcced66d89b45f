#include "Game.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "Collision.h"
#include "ECS/ColliderComponent.h"
#include "ECS/EnemyComponent.h"
#include "ECS/KeyboardController.h"
#include "ECS/ProjectileComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TimerComponent.h"
#include "ECS/TransformComponent.h"
#include "ECS/UIlabel.h"
#include "Map.h"
#include "RoomTable.h"
#include "Roster.h"

// --- globals built before the entry, in this order -----------------------------
Manager manager;
Audio se;
AssetManager* Game::assets = new AssetManager(&manager);

// The five fixed entities are the manager's first, so they update before every other entity.
Entity& player(manager.addEntity());
Entity& background(manager.addEntity());
Entity& frontground(manager.addEntity());
Entity& starUI(manager.addEntity());
Entity& hpUI(manager.addEntity());

std::string currentpathc;
std::fstream starfile;

std::vector<Entity*>& tiles(manager.getGroup(groupMap));
std::vector<Entity*>& players(manager.getGroup(groupPlayer));
std::vector<Entity*>& backgrounds(manager.getGroup(groupBackground));
std::vector<Entity*>& colliders(manager.getGroup(groupColliders));
std::vector<Entity*>& UI(manager.getGroup(groupUI));
std::vector<Entity*>& stars(manager.getGroup(groupCoin));
std::vector<Entity*>& obstacles(manager.getGroup(groupObstacle));
std::vector<Entity*>& projectiles(manager.getGroup(groupProjectiles));
std::vector<Entity*>& bullets(manager.getGroup(groupBullets));
std::vector<Entity*>& enemies(manager.getGroup(groupEnemies));
std::vector<Entity*>& bombs(manager.getGroup(groupBombs));
std::vector<Entity*>& itemui(manager.getGroup(groupITEMUI));

SDL_Renderer* Game::renderer = nullptr;
SDL_Event Game::event;

Map* map = nullptr;
SDL_Color yellow = {255, 255, 0, 255};
SDL_Color red = {255, 0, 0, 255};

// --- game state ------------------------------------------------------------------
unsigned int fg = introTitle;
bool keyrelease = false;
bool gameOver = false;
bool maploaded = false;
int level = 1;
int starcount = 0;
int HP = 200;
int maxhp = 200;
float speed = 1.0f;
float ballspeed = 1.2f;
int pdamamge = 10;
bool kred = false;
bool kgreen = false;
bool kblue = false;
int currenttime = 0;
int maxtime = 0;
bool shop = false;
bool redworld = false;
bool item1 = false;
bool item2 = false;
bool item3 = false;
bool item4 = false;

namespace {

SpriteComponent& foregroundSprite() { return frontground.getComponent<SpriteComponent>(); }
TransformComponent& playerTransform() { return player.getComponent<TransformComponent>(); }

// The restart after game over: back to the first room of the level, ten stars poorer, without keys.
void restart() {
    foregroundSprite().changeTexture(" ");
    gameOver = false;
    HP = maxhp;
    starcount -= 10;
    kred = kgreen = kblue = false;
    Game::removekeydata();
    TransformComponent& t = playerTransform();
    if (level == 1) {
        Map::LoadMap("res/map/0-0", "data/0-0", "res/img/bg/sunflower2.png", roomTilesPerSide,
                     roomTilesPerSide);
        t.mapPos = Vector2D(0, 0);
        t.position = Vector2D(350, 350);
        se.playMusicTrack(musicLevel1);
    } else if (level == 2) {
        Map::LoadMap("res/map/flower1", "data/flower1", "res/img/bg/bg.png", roomTilesPerSide,
                     roomTilesPerSide);
        t.mapPos = Vector2D(1, -4);
        t.position = Vector2D(350, 350);
        se.playMusicTrack(musicAria);
    }
}

} // namespace

Game::Game() {}

Game::~Game() {}

void Game::init(const char* title, int xpos, int ypos, int width, int height, bool fullscreen) {
    // --- SDL, fonts and sound -------------------------------------------------
    int flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // Without this, every poll after one that found an event reports nothing pending, and an event
    // that arrives meanwhile waits an extra frame; the game takes one event a frame, as it comes.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    if (SDL_Init(SDL_INIT_EVERYTHING) == 0) {
        TTF_Init();
        Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
        window = SDL_CreateWindow(title, xpos, ypos, width, height, flags);
        Game::renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_SetRenderDrawColor(Game::renderer, 0, 0, 0, 255);
        isRunning = true;
    } else {
        isRunning = false;
    }

    // Taken pickups are recorded under data/, made only beside res/: started elsewhere, the game leaves none.
    std::error_code ignored;
    if (std::filesystem::is_directory("res", ignored)) std::filesystem::create_directory("data", ignored);

    assets->AddFont("sans", "res/COMIC.TTF", 25);
    assets->AddFont("sans2", "res/COMIC.TTF", 30);
    map = new Map();

    // --- the player --------------------------------------------------------------
    player.addComponent<TransformComponent>(350, 350);
    player.addComponent<SpriteComponent>("res/img/player.png", true);
    player.addComponent<KeyboardController>();
    player.addComponent<ColliderComponent>("player");
    player.addGroup(groupPlayer);

    // --- the enemies of both levels ---------------------------------------------
    createEnemyRoster();

    // --- background, counters and the full-screen picture -----------------------
    background.addGroup(groupBackground);
    background.addComponent<TransformComponent>(0, 0, canvasSize, canvasSize, 1);
    background.addComponent<SpriteComponent>(" ");

    starUI.addComponent<UILabel>(1, -5, "0", "sans2", yellow);
    hpUI.addComponent<UILabel>(644, -5, "0", "sans2", yellow);

    frontground.addComponent<TransformComponent>(0, 0, canvasSize, canvasSize, 1);
    frontground.addComponent<SpriteComponent>("res/img/fg/title.png");

    // --- sound effects and music ---------------------------------------------------
    se.addSoundEffect("res/audio/sfx/star.wav");
    se.addSoundEffect("res/audio/sfx/deleted.wav");
    se.addSoundEffect("res/audio/sfx/boom.wav");
    se.addSoundEffect("res/audio/sfx/scream.wav");
    se.addSoundEffect("res/audio/sfx/xw.wav");

    se.addMusicTrack("res/audio/bgm/death.wav");
    se.addMusicTrack("res/audio/bgm/title.wav");
    se.addMusicTrack("res/audio/bgm/level1.wav");
    se.addMusicTrack("res/audio/bgm/shop.wav");
    se.addMusicTrack("res/audio/bgm/level1red.wav");
    se.addMusicTrack("res/audio/bgm/aria.wav");
    se.addMusicTrack("res/audio/bgm/end.wav");

    se.playMusicTrack(musicTitle);
}

void Game::handleEvents() {
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);

    // Polling into a local keeps the previous event when none is pending: the held event is handled
    // again every frame until a new one arrives.
    SDL_Event polled;
    if (SDL_PollEvent(&polled) == 1) {
        // SDL leaves whatever was on its stack after a text-input event's terminator; those bytes are
        // where a key event keeps its symbol, and the intro waits for them to read 0. The terminator is
        // looked for inside the buffer only: a pushed event may fill it without one.
        if (polled.type == SDL_TEXTINPUT) {
            char* text = polled.text.text;
            const std::size_t size = sizeof(polled.text.text);
            char* end = static_cast<char*>(std::memchr(text, 0, size));
            if (end != nullptr) SDL_memset(end, 0, size - static_cast<std::size_t>(end - text));
        }
        Game::event = polled;
    }

    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const SDL_Keycode sym = event.key.keysym.sym;
        if (sym == SDLK_r && fg == introTitle) {
            removealldata();
            se.playSoundEffect(sfxDeleted);
        }
        if (sym == SDLK_ESCAPE) {
            isRunning = false;
            removealldata();
        }
        if (sym == SDLK_e && gameOver) restart();
        if (sym == SDLK_e && fg == introTitle) foregroundSprite().changeTexture("res/img/fg/fg1.png");
        if (sym == SDLK_e && fg == introStory1) fgbyseconds(70, "res/img/fg/ch1.png");
        if (sym == SDLK_e && fg == introStory2) se.playMusicTrack(musicLevel1);
    }
    if (event.type == SDL_KEYUP) {
        const SDL_Keycode sym = event.key.keysym.sym;
        if (sym == SDLK_e && fg == introTitle) {
            keyrelease = true;
            fg = introStory1;
        }
        if (sym == SDLK_e && fg == introStory1) keyrelease = true;
        if (sym == SDLK_e && fg == introStory2) keyrelease = true;
    }
    if (event.type == SDL_QUIT) {
        isRunning = false;
        removealldata();
    }
}

void Game::update() {
    // --- intro advance: waits for an event whose key symbol reads 0 --------------
    if (keyrelease && event.key.keysym.sym == 0) {
        keyrelease = false;
        ++fg;
    }

    // --- hit-point cap -----------------------------------------------------------
    if (HP > maxhp) HP = maxhp;

    // --- foreground timer --------------------------------------------------------
    if (currenttime < maxtime) ++currenttime;
    if (currenttime > maxtime) currenttime = 0;
    if (currenttime == maxtime) {
        if (!gameOver && fg >= introPlay) foregroundSprite().changeTexture(" ");
        currenttime = 0;
        maxtime = 0;
    }

    // --- speed floor -------------------------------------------------------------
    if (speed <= 0) speed = 0.1f;

    // --- death -------------------------------------------------------------------
    if (HP < 0 && !gameOver) {
        std::cout << "died" << std::endl;
        gameOver = true;
        foregroundSprite().changeTexture("res/img/fg/gameover.png");
        se.playMusicTrack(musicDeath);
    }

    // --- counters ----------------------------------------------------------------
    starUI.getComponent<UILabel>().SetLabelText(std::to_string(starcount), "sans2");
    hpUI.getComponent<UILabel>().SetLabelText(std::to_string(HP), "sans2");

    // --- pickup animation --------------------------------------------------------
    for (Entity* s : stars) s->getComponent<SpriteComponent>().Play("Star");

    // --- snapshot of where the player stood before it moves ----------------------
    const SDL_Rect playerCol = player.getComponent<ColliderComponent>().collider;
    const Vector2D playerPos = playerTransform().position;

    // --- entity update -----------------------------------------------------------
    manager.refresh();
    manager.update();

    // --- walls: a move that started inside a wall is undone ----------------------
    for (Entity* c : colliders) {
        if (Collision::AABB(c->getComponent<ColliderComponent>().collider, playerCol)) {
            playerTransform().position = playerPos;
        }
    }

    // --- the player's shots against enemies and bombs ----------------------------
    const std::size_t shotCount = projectiles.size();
    for (std::size_t i = 0; i < shotCount; ++i) {
        Entity* p = projectiles[i];
        const SDL_Rect& shot = p->getComponent<ColliderComponent>().collider;
        const Vector2D shotPos = p->getComponent<TransformComponent>().position;
        const std::size_t enemyCount = enemies.size();
        for (std::size_t j = 0; j < enemyCount; ++j) {
            Entity* e = enemies[j];
            if (Collision::AABB(e->getComponent<ColliderComponent>().collider, shot) &&
                e->getComponent<SpriteComponent>().rendersprite &&
                e->getComponent<EnemyComponent>().enemyprofile != 0) {
                e->getComponent<EnemyComponent>().damage(pdamamge);
                explosion(static_cast<int>(shotPos.x), static_cast<int>(shotPos.y), 1);
                p->destroy();
            }
        }
        const std::size_t bombCount = bombs.size();
        for (std::size_t j = 0; j < bombCount; ++j) {
            Entity* b = bombs[j];
            if (Collision::AABB(b->getComponent<ColliderComponent>().collider, shot) &&
                b->getComponent<SpriteComponent>().rendersprite) {
                const Vector2D bombPos = b->getComponent<TransformComponent>().position;
                shyoot(bombPos.x, bombPos.y, 1, 0, true, "res/img/skullblue.png");
                shyoot(bombPos.x, bombPos.y, -1, 0, true, "res/img/skullblue.png");
                shyoot(bombPos.x, bombPos.y, 0, 1, true, "res/img/skullblue.png");
                shyoot(bombPos.x, bombPos.y, 0, -1, true, "res/img/skullblue.png");
                explosion(static_cast<int>(bombPos.x), static_cast<int>(bombPos.y), 1);
                b->destroy();
            }
        }
    }

    // --- screen edges: walking off the canvas enters the neighbouring room -------
    TransformComponent& t = playerTransform();
    if (t.position.x < -30) {
        t.mapPos.x += 1.0f;
        t.position.x = canvasSize - 1;
        maploaded = false;
    }
    if (t.position.x > canvasSize) {
        t.mapPos.x -= 1.0f;
        t.position.x = -29;
        maploaded = false;
    }
    if (t.position.y < -30) {
        t.mapPos.y += 1.0f;
        t.position.y = canvasSize - 1;
        maploaded = false;
    }
    if (t.position.y > canvasSize) {
        t.mapPos.y -= 1.0f;
        t.position.y = -29;
        maploaded = false;
    }

    // --- the room step -----------------------------------------------------------
    roomStep();
}

void Game::render() {
    SDL_RenderClear(renderer);
    for (std::vector<Entity*>* group :
         {&backgrounds, &tiles, &colliders, &bombs, &players, &enemies, &projectiles, &bullets}) {
        for (Entity* e : *group) e->draw();
    }
    starUI.draw();
    hpUI.draw();
    frontground.draw();
    for (Entity* e : UI) e->draw();
    for (Entity* e : itemui) e->draw();
    SDL_RenderPresent(renderer);
}

void Game::clean() {
    // Textures still held by sprites and labels go with the renderer; clearing the pointer tells
    // those components not to destroy them again when the globals are destroyed at exit.
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}
