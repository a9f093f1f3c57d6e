#pragma once
// A small decoration tree for the piece tests: a room with one floor piece, and decorations that record
// the calls the pieces make on them.

#include <memory>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/render/SortingGroup.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceFloor.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceWall.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "tests/support/EngineTest.h"

namespace velmo::testing {

// Records direction writes, applies and sorting orders; keeps a sorting layer name of its own.
template <class Base>
class Recording : public Base {
public:
    struct ApplyCall {
        std::shared_ptr<AreaPiece> parent;
        bool withOverlaps;
    };
    void SetWorldDirect(int value) override {
        directs.push_back(value);
        Base::SetWorldDirect(value);
    }
    void Apply(const std::shared_ptr<AreaPiece>& parent, const Deco::AreaPieceList* overlaps) override {
        applies.push_back({parent, overlaps != nullptr});
    }
    void SetPosition(const host::Vector3& value) override {
        positionWrites.push_back(value);
        Base::SetPosition(value);
    }
    int SortingLayerOrder() const override { return order; }
    void SetSortingLayerOrder(int value) override {
        order = value;
        Base::SetSortingLayerOrder(value);
    }
    std::string SortingLayerName() const override { return layer; }
    void SetSortingLayerName(const std::string& value) override { layer = value; }

    std::vector<int> directs;
    std::vector<ApplyCall> applies;
    std::vector<host::Vector3> positionWrites;
    int order = -1;
    std::string layer = "Carpet";
};

using TestDeco = Recording<Deco>;
using TestRoom = Recording<DecoRoot>;

class AreaTest : public host::testing::EngineTest {
protected:
    // Two sides of their own, so that no direction folds.
    template <class T = TestDeco>
    T* MakeDeco(const char* name, host::Vector3 position = {}, host::Vector3 size = {1, 1, 1}) {
        T* deco = host::GameObject::Create(name)->template AddComponent<T>();
        deco->SetupSprite(host::Ref<host::Sprite>(&front), host::Ref<host::Sprite>(&back));
        deco->SetAlignment(false);
        deco->SetPosition(position);
        deco->SetSize(size);
        deco->FLIsoSize = size;
        deco->positionWrites.clear();
        return deco;
    }

    // A piece on owner, as the owner's setup makes it: its own object under the owner, named by the layer,
    // with a sorting group when it sorts its own children.
    template <class P>
    std::shared_ptr<P> AddPiece(Deco* owner, AreaParameters parameters) {
        host::GameObject* object = host::GameObject::Create(parameters.SortingLayerName, owner->transform());
        if (!parameters.UseRootSorting)
            object->AddComponent<host::SortingGroup>()->SetSortingLayerName(parameters.SortingLayerName);
        auto piece = std::make_shared<P>(parameters.SortingLayerName);
        piece->Setup(owner, object->transform(), parameters);
        owner->LstAreaPieces.push_back(piece);
        return piece;
    }

    host::Sprite front{"front", nullptr, host::Sprite::Settings{}};
    host::Sprite back{"back", nullptr, host::Sprite::Settings{}};

    static AreaParameters Floor(host::Vector2 size, bool rootSorting = false, std::string layer = "Carpet") {
        AreaParameters p;
        p.Face = 2;
        p.SortingLayerName = std::move(layer);
        p.PieceSize = size;
        p.UseRootSorting = rootSorting;
        return p;
    }
    static AreaParameters Wall(host::Vector3 local, host::Vector2 size) {
        AreaParameters p;
        p.IsWall = true;
        p.Face = 7;
        p.SortingLayerName = "Tile";
        p.FLLocalPos = local;
        p.PieceSize = size;
        return p;
    }
};

}  // namespace velmo::testing
