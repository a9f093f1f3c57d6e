#pragma once
// UIPopupDatabase: the links from popup names to templates, in authoring order. A name may be linked
// more than once; the first link wins.
//
//   database.database.push_back({"Shop", "ShopPopup"});
//   const UIPopupLink* link = database.Find("Shop");

#include <string_view>
#include <vector>

#include "ui-framework/UI/Scripts/UIPopup/UIPopupLink.h"

namespace tarn::ui {

class UIPopupDatabase {
public:
    std::vector<UIPopupLink> database;

    const std::vector<UIPopupLink>& Database() const { return database; }
    // The first link whose name equals `name` exactly (case-sensitive); none when no link carries it.
    const UIPopupLink* Find(std::string_view name) const;
    // An empty list.
    void Reset() { database.clear(); }
};

}  // namespace tarn::ui
