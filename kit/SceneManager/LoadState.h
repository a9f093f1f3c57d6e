#pragma once
// LoadState: the phase of a scene change, as announced to VelmoSceneManager's listeners.

namespace velmo {

enum class LoadState { None = 0, Reset = 1, Unload = 2, Loading = 3, Loaded = 4, Finished = 5 };

const char* LoadStateName(LoadState state);

}  // namespace velmo
