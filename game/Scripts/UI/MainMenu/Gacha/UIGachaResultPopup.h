#pragma once
// UIGachaResultPopup: the popup "GachaResult" a box card opens after a draw, with the cards drawn. The
// cards are already in the inventory when it opens (the draw grants them); the popup only shows them.
// Until its reveal screen is built it is a plain popup with a title and a close button that keeps what
// it was opened with.
//
//   auto param = std::make_shared<UIGachaResultPopup::Param>();
//   param->ItemInfo = *card;
//   UIManager::ShowPopup("GachaResult", param);

#include <optional>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIMainMenuGachaItem;

class UIGachaResultPopup : public UIRecordingPopup {
public:
    static constexpr const char* kTemplateName = "GachaResultPopup";

    struct Param : tarn::ui::UIParam {
        host::Ref<UIMainMenuGachaItem> BoxGacha;  // the card that drew; its draws serve the re-roll buttons
        std::optional<ConfigGachaRecord> GachaRecord;
        std::optional<ConfigDecoGachaRecord> ItemInfo;  // the card of a single draw
        std::vector<ConfigDecoGachaRecord> LstItemInfos;  // the ten cards of a ten-draw, in roll order
        int Amount = 0;  // 1 or 10
        bool IsFree = false;
        bool IsUsingTicket = false;
        int Price = 0;
        // Per card shown (the single one, or the ten in order): its decoration was held before the draw.
        std::vector<bool> HeldBefore;
    };

    // The stand-in's template. Register it under kTemplateName.
    static host::GameObject* BuildTemplate();
};

}  // namespace velmo
