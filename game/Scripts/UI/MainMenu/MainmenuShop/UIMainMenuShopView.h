#pragma once
// UIMainMenuShopView: the menu's "Shop" view, holding the shop's tab manager.

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIShopTabManager;

class UIMainMenuShopView : public tarn::ui::UIView {
public:
    UIShopTabManager* ShopTabManager() const;

    // Scene data.
    void SetShopTabManager(UIShopTabManager* manager);

private:
    host::Ref<UIShopTabManager> shopTabManager_;
};

}  // namespace velmo
