#include "game/Scripts/Network/Controllers/PlayerAdvertising.h"
