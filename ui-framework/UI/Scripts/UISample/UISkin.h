#pragma once
// UISkin: the look every screen template is built from: one nine-sliced panel, one button per role, the
// toast's box, the tab and control icons and the reward box, all sprites of the built-in resource
// "UISkin" (made by the content generator), read by name while a template is built.
//
//   UISkin::Panel(*image);                                   // the paper panel with its border
//   UISkin::Button(*button, UISkin::Role::Primary);          // face, white label, press feedback
//   UISkin::Icon(*tabIcon, "tab_room", UISkin::kBorder);     // a white glyph the colour tints
//
// A name the skin lacks writes one warning line (once per name for the engine's life) and the image
// keeps a plain colour: the panel's, the role's, or the icon's tint, so a control never goes invisible.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class AssetBundle;
class Button;
class Engine;
class Image;
class Sprite;
}  // namespace host

namespace tarn::ui {

class UIButton;

class UISkin : public host::EngineService {
public:
    enum class Role { Primary, Secondary, Warning };

    static constexpr const char* kResource = "UISkin";
    // The palette the templates share.
    static constexpr host::Color kPaper{0.953f, 0.890f, 0.780f, 1};        // #F3E3C7, backgrounds
    static constexpr host::Color kPanel{1.0f, 0.973f, 0.925f, 1};          // #FFF8EC
    static constexpr host::Color kBorder{0.788f, 0.635f, 0.478f, 1};       // #C9A27A
    static constexpr host::Color kTextPrimary{0.290f, 0.204f, 0.149f, 1};  // #4A3426
    static constexpr host::Color kTextSecondary{0.549f, 0.435f, 0.353f, 1};  // #8C6F5A
    static constexpr host::Color kPrimary{0.365f, 0.733f, 0.388f, 1};      // #5DBB63
    static constexpr host::Color kSecondary{0.357f, 0.608f, 0.835f, 1};    // #5B9BD5
    static constexpr host::Color kWarning{0.898f, 0.376f, 0.310f, 1};      // #E5604F
    // The warning as body text on the panel: darker, for a 4.5:1 contrast.
    static constexpr host::Color kWarningText{0.698f, 0.227f, 0.173f, 1};  // #B23A2C
    // A pressed button shrinks to this and comes back in kPressSeconds.
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressSeconds = 0.1f;

    explicit UISkin(host::Engine& engine);

    // The skin of the current engine.
    static UISkin& Current();

    // The sprite of that name; none (one warning per name) when the skin lacks it.
    host::Ref<host::Sprite> Sprite(std::string_view name);
    // The names asked for that the skin lacked, in order.
    const std::vector<std::string>& MissingNames() const { return missingList_; }

    // The panel sprite, sliced and untinted; without it the panel colour.
    static void Panel(host::Image& image);
    // The toast's box on its shadow; without it the panel colour.
    static void AlertBox(host::Image& image);
    // The role's face on the button's image (the role colour without the sprite), white labels, and the
    // press feedback.
    static void Button(host::Button& button, Role role);
    // The role's face on an image that is not itself a button (a mark drawn as one); the role colour
    // without the sprite.
    static void Face(host::Image& image, Role role);
    // The sliced sprite `name` on the image, keeping the image's colour as its tint (a palette's shape).
    static void Shape(host::Image& image, std::string_view name);
    // The sprite named `name` on the image, tinted `tint`; without it the image is a plain `tint` square.
    static void Icon(host::Image& image, std::string_view name, host::Color tint = {1, 1, 1, 1});
    // Scales the button to kPressedScale while the finger holds it and back when it lifts or slides off,
    // by an animated button beside the toolkit one (returned, or the one already there).
    static UIButton* PressFeedback(host::Button& button);

    static host::Color RoleColor(Role role);
    static std::string_view RoleSprite(Role role);

private:
    host::AssetBundle* Folder();

    bool folderRead_ = false;
    host::Ref<host::AssetBundle> folder_;
    std::set<std::string, std::less<>> missing_;
    std::vector<std::string> missingList_;
};

}  // namespace tarn::ui
