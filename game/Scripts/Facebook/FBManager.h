#pragma once
// FBManager: the social sign-in facade. The game signs in nobody, so it only carries the install campaign
// source, which stays empty until a sign-in back end fills it.
//
//   if (FBManager::IsInstanceValid() && !FBManager::Instance()->UtmSource().empty()) ...

#include <string>

#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class FBManager : public tarn::ManualSingletonActor<FBManager> {
public:
    const std::string& UtmSource() const { return utmSource_; }

private:
    std::string utmSource_;
};

}  // namespace velmo
