// Keeps static boxes in a sparse grid of large cells and, once per update,
// tests every moving box against the grid (event 101) and against the list of
// target boxes (event 100). An update costs O(movers x boxes near each mover)
// and allocates nothing once warmed up.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "framework/app/cog.h"
#include "framework/collision/collision_box.h"

class BasicBoxEngine : public Cog {
  public:
    static constexpr int kTargetHit = 100;
    static constexpr int kGridHit = 101;

    using CellList = std::vector<StaticBox*>;

    // Not owned: the boxes belong to the objects that added them.
    std::vector<CollisionBox*> targets;
    int cellWidth = 400;
    int cellHeight = 400;
    std::map<std::pair<int, int>, CellList> cells;  // (column, row)
    CollisionData data;
    Vector push;
    Vector depth;
    Rectangle probe;
    Rectangle other;
    std::vector<CollisionBox*> movers;

    BasicBoxEngine* New(const std::string& cogName);

    // Puts the box in every cell its bounds cover (no offset); null is ignored.
    StaticBox* AddBox(StaticBox* box);
    // Takes the box out of the cells its bounds now cover.
    void RemoveBox(StaticBox* box);
    // Null when the cell has no list and create is false. For reading: the grid
    // is changed through AddBox and RemoveBox, which a walk in progress notices.
    CellList* GetCellList(int column, int row, bool create);
    void AddMover(CollisionBox* box);
    void AddTarget(CollisionBox* box);
    void RemoveTarget(CollisionBox* box);

    // Resolves every mover (the milliseconds are not used).
    void Update(int ms) override;
    // Tests one moving box; listeners may add or remove boxes meanwhile.
    void ResolveBox(CollisionBox* mover);
    // Empties the grid and the movers; the targets stay.
    void Free() override;

  private:
    struct Span {
        int c0, c1, r0, r1;
    };
    Span CoveredCells(const Rectangle& r) const;
    bool InCell(int column, int row, const StaticBox* box) const;

    // Reused copy of the cell list being walked.
    CellList walk_;
    // The most boxes one cell has held.
    std::size_t largestCell_ = 0;
    // Counts every change of the grid, so a walk knows when to check membership.
    unsigned gridChanges_ = 0;
};
