/*
 * Worked out from the corners at each call, never stored.
 */
#include "host/render/DrawList.h"

namespace host {

Rect DrawCommand::ScreenRect() const { return Rect::Enclosing(corners); }

}  // namespace host
