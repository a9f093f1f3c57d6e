#pragma once
// GachaTableSeam: the gacha boxes a new PropertiesModel makes its pity counters from, read from the
// current engine's gacha table. Until the configuration manager is there, tests fill the rows.

#include <vector>

#include "host/core/EngineService.h"

namespace velmo {

class GachaTableSeam : public host::EngineService {
public:
    enum class BoxType { AllInOne = 0, AdorableBox = 1 };
    struct Box {
        int Id = 0;
        BoxType Type = BoxType::AllInOne;
    };

    // The rows in table order.
    static std::vector<Box> Boxes();
    // The current engine's rows (tests).
    static std::vector<Box>& Rows();

private:
    std::vector<Box> rows_;
};

}  // namespace velmo
