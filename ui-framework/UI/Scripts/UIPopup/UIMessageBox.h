#pragma once
// UIMessageBox: the popup "MessageBox": a title, a message and one of six button rows, answering through
// the callback of its MessageBoxParam. The rows are UIOxToggles of one group, so showing a row hides the
// one shown before.
//
//   UIManager::ShowMessage("Confirm", "Are you sure to buy this item?", UIMessageBox::MessageBoxType::Yes_No,
//                          [](UIMessageBox::MessageBoxAction a) { return a ==
//                          UIMessageBox::MessageBoxAction::Accept; });
//
// A callback answering true lets the box close; false keeps it open (it may close it later itself).
// The template wires its buttons to OnOKClick, OnCancelClick, OnYesClick and OnNoClick.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Text;
}

namespace tarn::ui {

class UIOxToggle;

class UIMessageBox : public UIPopup {
public:
    // Which button row shows; the game's own box handles the two ad rows.
    enum class MessageBoxType {
        OK = 0,
        OK_Cancel = 1,
        Yes_No = 2,
        AutoAds = 3,
        AdsOrBuy = 4,
        OK_Cancel_Findout = 5
    };
    enum class MessageBoxAction { Accept = 0, Deny = 1, AdsAccept = 2 };
    using OnMessageBoxAction = std::function<bool(MessageBoxAction)>;

    struct MessageBoxParam : UIParam {
        MessageBoxParam() = default;
        MessageBoxParam(UIMessageBox::MessageBoxType type, OnMessageBoxAction callback, std::string title,
                        std::string body)
            : MessageBoxType(type),
              OnMessageBoxActionCallback(std::move(callback)),
              MessageTitle(std::move(title)),
              MessageBody(std::move(body)) {}

        UIMessageBox::MessageBoxType MessageBoxType = UIMessageBox::MessageBoxType::OK;
        // May be empty.
        OnMessageBoxAction OnMessageBoxActionCallback;
        std::string MessageTitle;
        std::string MessageBody;

        // The callback's answer to that action, or true without a callback. The box stays as it is.
        bool ExcuteAccept() const { return Excute(MessageBoxAction::Accept); }
        bool ExcuteDeny() const { return Excute(MessageBoxAction::Deny); }
        bool ExcuteAdsAccept() const { return Excute(MessageBoxAction::AdsAccept); }

    private:
        bool Excute(MessageBoxAction action) const {
            return OnMessageBoxActionCallback ? OnMessageBoxActionCallback(action) : true;
        }
    };

    static constexpr int kRowCount = 6;

    // Scene data: the row of each MessageBoxType, by its value, and the two labels.
    std::array<host::Ref<UIOxToggle>, kRowCount> ButtonRows;
    host::Ref<host::Text> TitleLabel;
    host::Ref<host::Text> MessageLabel;

    // The parameter when it is a MessageBoxParam (or one derived from it); none otherwise.
    std::shared_ptr<MessageBoxParam> MessageBoxParameter() const { return ParameterAs<MessageBoxParam>(); }

    // The base, then the row and the labels of the parameter.
    void OnShowing() override;
    // "Message box has no param??" without a parameter; a type outside the rows shows none and leaves
    // the group as it was.
    void SetupData();

    // Accept; Accept; Deny; Deny. Without a parameter nothing happens. Without a callback the box hides;
    // with one, only when it answers true.
    void OnOKClick();
    void OnYesClick();
    void OnCancelClick();
    void OnNoClick();

private:
    void Answer(MessageBoxAction action);
};

}  // namespace tarn::ui
