#pragma once
// RuntimePlatform: the kind of machine the game runs on.

namespace host {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

}  // namespace host
