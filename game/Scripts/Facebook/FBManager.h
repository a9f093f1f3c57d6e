#pragma once
// FBManager: the social sign-in and friends facade. No social service exists on this platform, so nobody
// signs in: every operation keeps its shape but does nothing, and its callbacks are never called. The
// friends view and its cards call them and simply get no answer. The profile fields stay empty.
//
//   if (FBManager::IsInstanceValid() && !FBManager::Instance()->UtmSource().empty()) ...
//   FBManager::Instance()->GetFriendsPlayingThisGame([](const FBManager::Friends& friends) { ... });

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class Sprite;
}

namespace velmo {

class FBManager : public tarn::ManualSingletonActor<FBManager> {
public:
    // A friend as the social service names them.
    struct FriendData {
        std::string Id;
        std::string Name;
    };
    using Friends = std::map<std::string, FriendData>;

    // Never raised: there is no service to start or sign in to.
    host::Event<> EventOnInitialized;
    host::Event<std::string> EventOnLoggedIn;

    // From the login scene's opening.
    void Initialize() {}
    void InitCallback() {}
    bool IsLoggedIn() const { return false; }
    void Logout() {}
    void GetUserBasicData(std::function<void()> onSuccess) { (void)onSuccess; }
    void GetFriendsPlayingThisGame(std::function<void(const Friends&)> callback) { (void)callback; }
    void GetProfilePicture(const std::string& friendId,
                           std::function<void(const std::string&, host::Ref<host::Sprite>)> callback) {
        (void)friendId;
        (void)callback;
    }
    void GetBasicDataUserFB(const std::string& friendId, std::function<void(const FriendData&)> callback) {
        (void)friendId;
        (void)callback;
    }
    // What a sign-in would pause the game with while the service's screen covers it: the game stands still
    // while hidden and runs again when shown. Nothing registers it.
    static void OnHideUnity(bool isGameShown);

    const std::vector<std::string>& Permissions() const { return _lstPermissions; }
    const Friends& MyFriends() const { return _dctMyFriends; }
    int CountLstFriend() const { return static_cast<int>(_dctMyFriends.size()); }
    const std::string& FBID() const { return _fbId; }
    const std::string& Email() const { return _email; }
    const std::string& NickName() const { return _nickName; }
    const std::string& UtmSource() const { return _utmSource; }

private:
    // Asked at sign-in, in this order.
    std::vector<std::string> _lstPermissions{"public_profile", "email", "user_friends"};
    Friends _dctMyFriends;
    std::string _fbId;
    std::string _email;
    std::string _nickName;
    std::string _utmSource;
};

}  // namespace velmo
