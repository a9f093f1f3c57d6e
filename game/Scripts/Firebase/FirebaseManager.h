#pragma once
// FirebaseManager: holds what a cloud message brings (a gift's title, description and items). No cloud
// service is wired, so the texts stay empty; the menu's cloud-gift hook reads them.

#include <string>

#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class FirebaseManager : public tarn::ManualSingletonActor<FirebaseManager> {
public:
    std::string GiftData;  // item-list text
    std::string GiftTitle;
    std::string GiftDesc;
};

}  // namespace velmo
