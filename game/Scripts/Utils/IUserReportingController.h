#pragma once
// IUserReportingController: the in-game bug report form, as the screens that offer it see it. The form
// itself comes with the user-report screens; a scene that has one registers it here.
//
//   if (IUserReportingController::IsInstanceValid()) IUserReportingController::Instance()->OnBugClick();

#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class IUserReportingController : public tarn::ManualSingletonActor<IUserReportingController> {
public:
    // Opens the bug report form.
    virtual void OnBugClick() = 0;
};

}  // namespace velmo
