#pragma once
// AudioRolloffMode: how a spatial sound fades with distance (stored for the mixer; 2D play ignores it).

namespace host {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

}  // namespace host
