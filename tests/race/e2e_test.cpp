#include "support/game_fixture.h"
