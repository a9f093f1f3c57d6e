/*
 * Boxes returns a copy of the current engine's rows, while Rows gives the live vector to edit.
 */
#include "game/Scripts/Network/Models/GachaTableSeam.h"

#include "host/core/Engine.h"

namespace velmo {

std::vector<GachaTableSeam::Box> GachaTableSeam::Boxes() { return Rows(); }

std::vector<GachaTableSeam::Box>& GachaTableSeam::Rows() {
    return host::Engine::Current().Service<GachaTableSeam>().rows_;
}

}  // namespace velmo
