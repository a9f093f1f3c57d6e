#pragma once
// PlayerHiveTheme: a class of the home data with no members and no use yet.

namespace velmo {

class PlayerHiveTheme {};

}  // namespace velmo
