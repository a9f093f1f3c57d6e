#pragma once
// AStarManager: A* over a rectangular grid of iso floor cells. Cell (i, j) lies at iso
// (startIsoPos.x - i, startIsoPos.y - j, 0); obstacles lock cells, a locked cell remembers its nearest free
// cell, and a street cell stands for another position. A search answers the iso positions to walk.
//
//   grid->Init();                          // every cell free (locked with `invert`)
//   grid->Add(table, true);                // lock the cells under an obstacle
//   grid->Setup();                         // link neighbours; needed again after any Add
//   auto path = grid->FindByIsoPos(from, to, nullptr);
//   while (path && !path->stack.empty()) { walkTo(path->stack.top()); path->stack.pop(); }
//
// Every step costs 1, diagonal or not, and the estimate is the squared floor distance, so the search heads
// for the goal greedily and need not find the shortest path. Of open nodes with equal cost the one that
// entered the open set first is taken.
//
// Nodes are shared handles, held by the grid and by the manager until the next Init (also after an Add has
// replaced them), so a node that a neighbour list, the empty-node list or a caller still names is never
// freed under it. Init detaches every earlier node (its links read as none) before letting it go.

#include <cstdint>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/IsoTools/AStar/Index.h"

namespace velmo {

class IsoObject;
class StreetIso;

class AStarManager : public host::Behaviour {
public:
    // One cell. The links are non-owning: the manager keeps every node they can name alive.
    struct Node : std::enable_shared_from_this<Node> {
        int key = 0;  // y + x * size.y
        IsoTools::Index index;
        host::Vector3 isoPos;  // where a walker stands for this cell
        bool isLock = false;
        bool virtualPos = false;             // a street node, standing for another position
        Node* emptyNearlest = nullptr;       // for a locked cell: the nearest free cell Setup found
        Node* virtualNode = nullptr;         // for the cell under a street's real position: the street node
        std::vector<Node*> emptyNodes;       // the walkable neighbours Setup found
        Node* from = nullptr;                // search back link
        float g = 0.0f, f = 0.0f, h = 0.0f;  // cost so far, total, estimate
    };
    using NodeRef = std::shared_ptr<Node>;

    // Popping `stack` gives the first step after the start first and endPos last.
    struct PathStack {
        std::stack<host::Vector3, std::vector<host::Vector3>> stack;
        host::Vector3 endPos;
    };

    ~AStarManager() override;

    // The manager made last; none once it is destroyed.
    static AStarManager* Instance();

    // Scene data, read when the component is created (size: whole cells along x and y).
    host::Vector2 startIsoPos;
    host::Vector2 size;
    bool diagonal = false;       // link diagonal neighbours even past a blocked side
    bool invert = false;         // Init makes every cell locked
    bool saveEmptyNode = false;  // Setup collects the free cells

    IsoTools::Index IsoToIndex(const host::Vector3& isoPos) const;
    host::Vector3 IndexToIso(const IsoTools::Index& index) const;
    host::Vector3 IndexToIso(int x, int y, int z) const;
    int GetArrayIndex(const IsoTools::Index& index) const;
    int GetArrayIndex(int x, int y) const;

    // The node of the cell, or none outside the grid (or before Init).
    NodeRef NodeAt(int x, int y) const;
    int GridWidth() const { return width_; }
    int GridHeight() const { return height_; }
    bool IsSetup() const { return isSetup_; }
    // The free, real cells of the last Setup; none unless saveEmptyNode was set at creation.
    const std::vector<NodeRef>* EmptyNodes() const { return emptyNodes_ ? &*emptyNodes_ : nullptr; }

    // Fresh nodes for every cell; clears IsSetup.
    void Init();
    // Replace the nodes under an object. Outside the grid: one error line, false, nothing changed.
    bool Add(const StreetIso* street);
    bool Add(const IsoObject* obstacle, bool isLock);
    bool Add(const host::Vector3& position, const host::Vector2& obstacleSize, bool isLock);
    // Links every cell to its walkable neighbours and finds the nearest free cells.
    void Setup();

    // None before Setup or without a route; the same point gives an empty path. Positions outside the grid
    // are taken to its nearest edge cell. With a target, the walk ends next to or on the target.
    std::optional<PathStack> FindByIsoPos(const host::Vector3& start, const host::Vector3& end,
                                          const IsoObject* target) const;
    std::optional<PathStack> Find(const NodeRef& start, const NodeRef& end, const IsoObject* target) const;
    // The node to search from or to: a locked one gives its street node, else its nearest free cell.
    NodeRef GetValidNode(const NodeRef& node, const IsoObject* target) const;

    // A free cell of the last Setup, from the shared generator; none without collected cells.
    NodeRef RandomEmptyPos() const;
    // The node of any cell, from the shared generator.
    NodeRef GetRandomNode() const;

    // The steps of the above.
    static float Distance(const Node& a, const Node& b);
    static bool EndFind(const Node& current, const Node& end, const IsoObject* target);
    static PathStack ReconstructPath(const Node* start, Node* last);
    // Whether the step from cur to b is blocked; links b when both are free.
    static bool Relation(Node& cur, Node* b);

    // Nodes the last search expanded, for benchmarks.
    int LastExpandedCount() const { return expanded_; }

protected:
    void Awake() override;

private:
    struct OpenEntry {
        float f;
        std::uint32_t order;  // when the node first entered the open set: earlier wins ties
        Node* node;
    };

    // The obstacle forms: `what` names the obstacle in the log line.
    bool AddCells(const std::string& what, const host::Vector3& position, const host::Vector2& s,
                  bool isLock);
    std::optional<PathStack> Search(Node* start, Node* end, const IsoObject* target) const;
    bool Inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    Node* Cell(int x, int y) const { return grid_[static_cast<std::size_t>(x * height_ + y)].get(); }
    NodeRef MakeNode(int x, int y, const host::Vector3& isoPos, bool isLock) const;
    void Replace(int x, int y, NodeRef node);
    void DetachAll();

    int width_ = 0;
    int height_ = 0;
    bool isSetup_ = false;
    std::vector<NodeRef> grid_;     // width_ x height_, x major
    std::vector<NodeRef> retired_;  // replaced by Add since the last Init, still named by links
    std::optional<std::vector<NodeRef>> emptyNodes_;

    // Search state, reused between searches: a mark per key is current when it equals stamp_.
    mutable std::vector<std::uint32_t> openMark_, closedMark_, order_;
    mutable std::uint32_t stamp_ = 0;
    mutable std::vector<OpenEntry> open_;
    mutable int expanded_ = 0;
};

}  // namespace velmo
