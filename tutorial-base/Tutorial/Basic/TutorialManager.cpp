#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
