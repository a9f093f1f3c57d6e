#pragma once
// UIGachaItemListPopup: the popup "GachaItemList", the cards a box can give with its star shares, opened
// by the box card's info button. Until its list is built it is a plain popup with a title and a close
// button that keeps what it was opened with.
//
//   auto param = std::make_shared<UIGachaItemListPopup::Param>();
//   param->LstItemInfos = {"1011001", "1021001"};
//   UIManager::ShowPopup("GachaItemList", param);

#include <string>
#include <vector>

#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIGachaItemListPopup : public UIRecordingPopup {
public:
    static constexpr const char* kTemplateName = "GachaItemListPopup";

    struct Param : tarn::ui::UIParam {
        std::vector<std::string> LstItemInfos;  // the pool's card ids as decimal texts, in pool order
        GachaType Type = GachaType::AllInOne;
        float rateOneStar = 0, rateTwoStar = 0, rateThreeStar = 0;  // fractions of 1
    };

    // The stand-in's template. Register it under kTemplateName.
    static host::GameObject* BuildTemplate();
};

}  // namespace velmo
