#pragma once
// UIRoomPreviewItem: a room card: the picture, the localised name, and the colours and sprites of the
// completed or the locked state. Every widget but the picture is optional.
//
//   card->Setup(101001, /*isCompletedMode=*/true);

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIRoomPreviewImage;

class UIRoomPreviewItem : public host::Behaviour {
public:
    struct Widgets {
        UIRoomPreviewImage* RoomPreviewImg = nullptr;
        host::Text* RoomName = nullptr;
        host::Image* TitleBackground = nullptr;
        host::Image* Background = nullptr;
        host::Image* Outline = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    host::Color nameColorLocked{0, 0, 0, 1};
    host::Color nameColorCompleted{0, 0, 0, 1};
    host::Ref<host::Sprite> titleSpriteLocked, titleSpriteCompleted;
    host::Ref<host::Sprite> backgroundSpriteLocked, backgroundSpriteCompleted;
    host::Color outlineColorLocked{0.5f, 0.5f, 0.5f, 1};
    host::Color outlineColorCompleted{1, 0.92156863f, 0.015686275f, 1};

    void Setup(int roomId, bool isCompletedMode);

    UIRoomPreviewImage* RoomPreviewImg() const;

private:
    host::Ref<UIRoomPreviewImage> picture_;
    host::Ref<host::Text> name_;
    host::Ref<host::Image> titleBackground_;
    host::Ref<host::Image> background_;
    host::Ref<host::Image> outline_;
};

}  // namespace velmo
