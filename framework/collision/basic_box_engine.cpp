#include "framework/collision/basic_box_engine.h"

#include <algorithm>
#include <cmath>

#include "framework/app/events.h"

BasicBoxEngine* BasicBoxEngine::New(const std::string& cogName) {
    Cog::New(cogName);
    targets.clear();
    cellWidth = 400;
    cellHeight = 400;
    cells.clear();
    data = CollisionData();
    push.Set(0, 0);
    depth.Set(0, 0);
    probe.New();
    other.New();
    movers.clear();
    return this;
}

BasicBoxEngine::Span BasicBoxEngine::CoveredCells(const Rectangle& r) const {
    float cw = static_cast<float>(std::max(cellWidth, 1));
    float ch = static_cast<float>(std::max(cellHeight, 1));
    auto cell = [](float v, float size) {
        // Clamped so that a box far out (or NaN) cannot overflow the index.
        float c = std::floor(v / size);
        if (!(c > -1e6f)) return -1000000;
        if (c > 1e6f) return 1000000;
        return static_cast<int>(c);
    };
    return {cell(r.centre.x - r.halfWidth, cw), cell(r.centre.x + r.halfWidth, cw),
            cell(r.centre.y - r.halfHeight, ch), cell(r.centre.y + r.halfHeight, ch)};
}

StaticBox* BasicBoxEngine::AddBox(StaticBox* box) {
    if (!box) return nullptr;
    Span s = CoveredCells(*box);
    ++gridChanges_;
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c) {
            CellList* list = GetCellList(c, r, true);
            list->push_back(box);
            largestCell_ = std::max(largestCell_, list->size());
        }
    return box;
}

void BasicBoxEngine::RemoveBox(StaticBox* box) {
    if (!box) return;
    Span s = CoveredCells(*box);
    ++gridChanges_;
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c) {
            CellList* list = GetCellList(c, r, false);
            if (list) std::erase(*list, box);
        }
}

BasicBoxEngine::CellList* BasicBoxEngine::GetCellList(int column, int row, bool create) {
    auto it = cells.find({column, row});
    if (it != cells.end()) return &it->second;
    if (!create) return nullptr;
    return &cells[{column, row}];
}

bool BasicBoxEngine::InCell(int column, int row, const StaticBox* box) const {
    auto it = cells.find({column, row});
    return it != cells.end() &&
           std::find(it->second.begin(), it->second.end(), box) != it->second.end();
}

void BasicBoxEngine::AddMover(CollisionBox* box) {
    movers.push_back(box);
}

void BasicBoxEngine::AddTarget(CollisionBox* box) {
    targets.push_back(box);
}

void BasicBoxEngine::RemoveTarget(CollisionBox* box) {
    std::erase(targets, box);
}

void BasicBoxEngine::Update(int ms) {
    // The size is read at every step: a listener may change the movers.
    for (std::size_t i = 0; i < movers.size(); ++i)
        if (movers[i]) ResolveBox(movers[i]);
}

void BasicBoxEngine::ResolveBox(CollisionBox* mover) {
    if (!mover) return;
    probe.halfWidth = mover->halfWidth;
    probe.halfHeight = mover->halfHeight;
    probe.centre = mover->centre;
    if (mover->offset) {
        probe.centre.x += mover->offset->x;
        probe.centre.y += mover->offset->y;
    }
    const Span s = CoveredCells(probe);

    // Listeners of 101 add and remove grid boxes during the walk, so each cell
    // is walked on a copy, and a box that has left the cell is passed over.
    // The membership check runs only once the grid has changed in the walk:
    // a cell full of gems stays linear. The copy's buffer is borrowed, so a
    // nested resolve would only allocate.
    CellList walk = std::move(walk_);
    // Room for the fullest cell there has been, taken at the first resolve
    // rather than when a mover first reaches that cell in the middle of play.
    if (walk.capacity() < largestCell_) walk.reserve(2 * largestCell_);
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c) {
            const CellList* list = GetCellList(c, r, false);
            if (!list) continue;
            walk.assign(list->begin(), list->end());
            const unsigned changesBefore = gridChanges_;
            for (StaticBox* b : walk) {
                if (!b || (gridChanges_ != changesBefore && !InCell(c, r, b))) continue;
                if (probe.Rectangle::Overlaps(*b, &push, &depth)) {
                    data.other = b;
                    data.push = push;
                    data.depth = depth;
                    FireEvent(mover, kGridHit, &data);
                    // The data's push is the engine's: a listener may change it.
                    push = data.push;
                }
                probe.centre.x += push.x;
                probe.centre.y += push.y;
            }
        }
    walk.clear();
    walk_ = std::move(walk);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        CollisionBox* t = targets[i];
        if (!t) continue;
        other.halfWidth = t->halfWidth;
        other.halfHeight = t->halfHeight;
        other.centre = t->centre;
        if (t->offset) {
            other.centre.x += t->offset->x;
            other.centre.y += t->offset->y;
        }
        if (probe.Rectangle::Overlaps(other, &push, &depth)) {
            // Read first: the listener may collect (and release) the target.
            const bool solid = t->solid;
            data.other = t;
            data.push = push;
            data.depth = depth;
            FireEvent(mover, kTargetHit, &data);
            push = data.push;
            if (solid) {
                probe.centre.x += push.x;
                probe.centre.y += push.y;
            }
        }
    }

    if (mover->offset) {
        mover->offset->x = probe.centre.x - mover->centre.x;
        mover->offset->y = probe.centre.y - mover->centre.y;
    }
}

void BasicBoxEngine::Free() {
    ++gridChanges_;
    for (auto& [key, list] : cells) list.clear();
    cells.clear();
    movers.clear();
}
