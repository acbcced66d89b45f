#pragma once

// The 31 enemies of both levels, made once at start-up by Game::init through Game::makenemy.
void createEnemyRoster();
