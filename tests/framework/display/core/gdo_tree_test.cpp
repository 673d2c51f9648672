// Children, lookups, moves and the update walk of display objects.
#include <functional>
#include <memory>
#include <string>

#include "framework/display/empty_gdo_container.h"
#include "framework/display/rectangle_gdo.h"
#include "tests/framework/app/core_fixture.h"

namespace {

// The returned pointer owns the object until AddChild takes it over. A test that needs the child
// afterwards keeps the raw pointer AddChild returns.
std::unique_ptr<GDO> Named(const std::string& name) {
    auto g = std::make_unique<GDO>();
    g->New()->SetName(name);
    return g;
}

// Joins the child names in index order, so with one-letter names a whole child order can be
// compared as one string such as "AXBC".
std::string Names(const GDO& parent) {
    std::string s;
    for (int i = 0; i < parent.ChildCount(); ++i) s += parent.GetChild(i)->name;
    return s;
}

void FillABC(GDO& parent) {
    parent.New();
    for (const char* n : {"A", "B", "C"}) parent.AddChild(Named(n));
}

TEST(GdoTreeTest, AddChildAtIndex) {
    struct Case {
        int index;
        const char* order;
    };
    // Indices 0 to 2 insert before the child now in that slot. 3 equals the child count and
    // appends, and both the default-like -1 and the out-of-range 9 append as well instead of
    // failing.
    const Case cases[] = {{0, "XABC"}, {1, "AXBC"},  {2, "ABXC"},
                          {3, "ABCX"}, {-1, "ABCX"}, {9, "ABCX"}};
    for (const Case& c : cases) {
        GDO parent;
        FillABC(parent);
        GDO* x = parent.AddChild(Named("X"), c.index);
        EXPECT_EQ(Names(parent), c.order) << c.index;
        EXPECT_EQ(x->parent, &parent);
    }
}

TEST(GdoTreeTest, LookupsMissWithNullOrMinusOne) {
    GDO parent;
    parent.New();
    // The doubled "B" shows that lookups by name stop at the first match, index 1, while
    // IndexOfChild compares the object itself and finds the second one at 2.
    for (const char* n : {"A", "B", "B"}) parent.AddChild(Named(n));
    EXPECT_EQ(parent.IndexOfChildNamed("B"), 1);
    EXPECT_EQ(parent.GetChildByName("B"), parent.GetChild(1));
    EXPECT_EQ(parent.IndexOfChildNamed("Z"), -1);
    EXPECT_EQ(parent.GetChildByName("Z"), nullptr);
    EXPECT_EQ(parent.GetChild(3), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);
    GDO stranger;
    EXPECT_EQ(parent.IndexOfChild(&stranger), -1);
    EXPECT_EQ(parent.IndexOfChild(parent.GetChild(2)), 2);
    // An empty pointer is refused with null and adds no slot, so the count stays at 3.
    EXPECT_EQ(parent.AddChild(std::unique_ptr<GDO>()), nullptr);
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST(GdoTreeTest, MovingAChildBetweenParents) {
    GDO a, b;
    a.New();
    b.New();
    GDO* child = a.AddChild(Named("C"));
    child->AddChild(Named("grandchild"));
    // Passing a raw pointer moves an object that a tree already owns: ownership goes from a to b,
    // and its own children travel with it. The arguments after the index are the new position.
    EXPECT_EQ(b.AddChildAt(child, 0, 5, 6), child);
    EXPECT_EQ(a.ChildCount(), 0);
    EXPECT_EQ(b.GetChild(0), child);
    EXPECT_EQ(child->parent, &b);
    EXPECT_EQ(child->position.x, 5);
    EXPECT_EQ(child->ChildCount(), 1);
    // Within the same parent the index counts after the object has left.
    b.AddChild(Named("D"));
    // C leaves first, which puts D at 0, so index 1 is the end of the list and the order becomes
    // "DC".
    b.AddChild(child, 1);
    EXPECT_EQ(Names(b), "DC");
}

TEST(GdoTreeTest, RefusesMovesThatNothingWouldOwn) {
    GDO root;
    root.New();
    GDO* mid = root.AddChild(Named("M"));
    GDO* leaf = mid->AddChild(Named("L"));
    // If this were accepted, M would leave root and end up below its own child, so M and L would
    // own each other with no tree above them.
    EXPECT_EQ(leaf->AddChild(mid), nullptr);  // an ancestor below its descendant
    EXPECT_EQ(mid->AddChild(mid), nullptr);
    GDO loose;
    loose.New();
    EXPECT_EQ(root.AddChild(&loose), nullptr);  // owned by the caller, not by a tree
    // A refused move must leave the tree as it was, so the object may not be taken from its old
    // parent before the checks are done.
    EXPECT_EQ(mid->parent, &root);
    EXPECT_EQ(leaf->parent, mid);
}

// A display object that listens to every event and counts what reaches it.
class ListeningChild : public GDO, public EventListener {
  public:
    // Points at a counter in the test, which can still be read after this object is destroyed. It
    // must be set before an event arrives, because OnEvent writes through it.
    int* heard = nullptr;
    void OnEvent(Object*, int, Object*) override { ++*heard; }
};

TEST(GdoTreeTest, AnObjectDroppedWithoutFreeTakesItsListenerEntries) {
    // Listener entries are global and not tied to one test. The expected count of 0 below holds
    // only from an empty start.
    ClearAllListenersForTests();
    // In each case the child is destroyed inside the lambda, by a local owner going out of scope
    // or by clearing the list. None of them calls Free, so the entries have to go with the
    // destruction itself.
    const struct {
        const char* how;
        std::function<void(GDO& parent, GDO* child)> drop;
    } cases[] = {
        {"detached", [](GDO&, GDO* child) { std::unique_ptr<GDO> gone = child->Detach(); }},
        {"removed", [](GDO& parent, GDO*) { std::unique_ptr<GDO> gone = parent.RemoveChildAt(0); }},
        {"with its parent", [](GDO& parent, GDO*) { parent.children.clear(); }},
    };
    for (const auto& c : cases) {
        int heard = 0, watched = 0;
        GDO parent;
        parent.New();
        auto* child = parent.AddChild(std::make_unique<ListeningChild>());
        child->New();
        child->heard = &heard;
        // Null as the source and kAnyEventId leave this entry unrestricted, while the next one is
        // bound to a single source and id. Both have to disappear.
        AddListener(child, nullptr, kAnyEventId);
        AddListener(child, &parent, 5);
        // An entry that listens to the child: a later object at the same
        // address must not be taken for it.
        ListeningChild watcher;
        watcher.heard = &watched;
        AddListener(&watcher, child, 7);
        c.drop(parent, child);
        // The watcher is still alive here, so a count of 0 also proves that an entry goes when its
        // source dies, not only when its listener does.
        EXPECT_EQ(ListenerEntryCount(), 0) << c.how;
        FireEvent(&parent, 5, nullptr);  // would reach freed memory
        EXPECT_EQ(heard, 0) << c.how;
    }
}

TEST(GdoTreeTest, DetachAndRemoveHandTheObjectBack) {
    GDO parent;
    FillABC(parent);
    std::unique_ptr<GDO> b = parent.GetChild(1)->Detach();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parent, nullptr);
    EXPECT_EQ(Names(parent), "AC");
    // An object without a parent has nothing to hand back, so a second Detach returns null and b
    // keeps its owner.
    EXPECT_EQ(b->Detach(), nullptr);
    std::unique_ptr<GDO> a = parent.RemoveChildAt(0);
    EXPECT_EQ(a->name, "A");
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(parent.RemoveChildAt(5), nullptr);
    // Only C is left after A was removed, so B at index 0 gives "BC".
    parent.AddChild(std::move(b), 0);
    EXPECT_EQ(Names(parent), "BC");
    parent.SwapChildren(0, 1);
    // Index 7 is out of range and the call changes nothing; the order "CB" comes from the swap
    // before it.
    parent.SwapChildren(0, 7);
    EXPECT_EQ(Names(parent), "CB");
}

// Counts updates; optionally moves itself to the end of its parent (as a
// particle that re-parents itself while its layer is walked) or drops a sibling.
class Walker : public GDO {
  public:
    // Shared by the walkers of a test, so the letters record the order of the visits.
    std::string* log = nullptr;
    bool moveToEnd = false;
    bool dropNext = false;
    void Update(int ms) override {
        *log += name;
        // The flag is cleared before the move because the same walk reaches this object again at
        // the end of the list, and that second visit must not move it once more.
        if (moveToEnd) {
            moveToEnd = false;
            parent->AddChild(this);
        }
        if (dropNext) {
            dropNext = false;
            GDO* p = parent;
            // For B at index 1 this takes out index 2, which is C. The walk in the parent must not
            // keep a pointer to the next child across an update.
            std::unique_ptr<GDO> dropped = p->RemoveChildAt(p->IndexOfChild(this) + 1);
            dropped.reset();  // destroyed at once
        }
        // The base class walks this object's own children. Running it after the log entry puts a
        // parent's letter ahead of its children's.
        GDO::Update(ms);
    }
};

class GdoUpdateTest : public ::testing::Test {
  protected:
    GDO parent;
    std::string log;
    // Non-owning pointers into parent's list. An entry dangles once its walker is dropped, as w[2]
    // does in the sibling test.
    Walker* w[4] = {};
    void SetUp() override {
        parent.New();
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            w[i] = parent.AddChild(std::make_unique<Walker>());
            w[i]->New()->SetName(names[i]);
            w[i]->log = &log;
        }
    }
};

TEST_F(GdoUpdateTest, DisabledChildrenAreNotUpdated) {
    w[1]->enabled = false;
    w[2]->AddChild(std::make_unique<Walker>())->New()->SetName("c");
    // Update writes through log without a check, so a walker added by hand needs it set before the
    // walk.
    static_cast<Walker*>(w[2]->GetChild(0))->log = &log;
    parent.Update(16);
    EXPECT_EQ(log, "ACcD");
}

// After B moves, the list is A C D B and the walk goes on with index 2. That is D, so C misses
// this update and B gets two.
TEST_F(GdoUpdateTest, AChildMovingItselfDuringTheWalk) {
    w[1]->moveToEnd = true;
    parent.Update(16);
    EXPECT_EQ(log, "ABDB");  // C slid into B's place; B is reached again at the end
    EXPECT_EQ(Names(parent), "ACDB");
}

// With C gone, D slides to index 2, the next one the walk visits, so nobody is skipped and the
// destroyed C is not touched.
TEST_F(GdoUpdateTest, AChildRemovingASiblingDuringTheWalk) {
    w[1]->dropNext = true;  // C goes
    parent.Update(16);
    EXPECT_EQ(log, "ABD");
    EXPECT_EQ(Names(parent), "ABD");
}

class FreeProbe : public GDO {
  public:
    std::string* log = nullptr;
    void Free() override {
        *log += name;
        // The base call carries Free on to the children. It comes after the log entry, so "a" is
        // written before its child "1", and the sibling "b" follows.
        GDO::Free();
    }
};

TEST(GdoFreeTest, FreesTheWholeSubtreeInOrder) {
    std::string log;
    GDO root;
    root.New();
    auto* a = root.AddChild(std::make_unique<FreeProbe>());
    a->New()->SetName("a");
    a->log = &log;
    auto* a1 = a->AddChild(std::make_unique<FreeProbe>());
    a1->New()->SetName("1");
    a1->log = &log;
    auto* b = root.AddChild(std::make_unique<FreeProbe>());
    b->New()->SetName("b");
    b->log = &log;
    root.Free();
    EXPECT_EQ(log, "a1b");
    EXPECT_EQ(root.ChildCount(), 0);
}

}  // namespace
