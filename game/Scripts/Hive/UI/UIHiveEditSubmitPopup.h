#pragma once
// UIHiveEditSubmitPopup: the popup "HiveEditSubmit" that asks the player to buy the decorations placed
// beyond the inventory before a home room is applied. It is shown by name with its Param; once paid it
// applies the edit through the manager.
//
//   auto param = std::make_shared<UIHiveEditSubmitPopup::Param>();
//   param->EditManager = editManager;
//   param->BuyItems = recording->GetShoppingItems();
//   tarn::ui::UIManager::ShowPopup("HiveEditSubmit", param);

#include <map>
#include <string>

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class HiveEditManager;

class UIHiveEditSubmitPopup : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        host::Ref<HiveEditManager> EditManager;
        // Deco id text -> how many to buy.
        std::map<std::string, int> BuyItems;
    };
};

}  // namespace velmo
