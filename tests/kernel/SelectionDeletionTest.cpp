// Deleting the selection.
#include "document/SelectionDeletion.h"

#include "document/DocumentLookup.h"
#include "document/SelectionCounts.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DocumentQueries;
using querytest::Add;
using querytest::IDs;

namespace {

// Deletes the selection from documents whose contents and selection sets are filled separately,
// then reads the containers back. An entry in a selection set stands for the document object with
// the same ID, while an animation is chosen by its own Selected flag. What is not selected has to
// keep its order, and the selection has to end up empty. AnimationIDs walks a player's one-based
// list up to AniNum, so it shows both which animations survive and in what order.
std::vector<std::string> AnimationIDs(const CPlayer& player) {
    std::vector<std::string> ids;
    for (int32_t j = 1; j <= player.AniNum; ++j) ids.push_back(player.anis(j)->ID);
    return ids;
}

}  // namespace

TEST(DeleteSelected, AnEmptySelectionChangesNothing) {
    querytest::AddEveryKind();
    DeleteSelected();
    EXPECT_EQ(ObjectCount(), 20);
}

TEST(DeleteSelected, RemovesTheSelectedPointsAndKeepsTheOthersInOrder) {
    auto& d = Doc();
    for (const char* id : {"PT0001", "PT0002", "PT0003", "PT0004", "PT0005"}) Add(d.gPoints, id);
    // The selection is out of document order on purpose: once one point is removed, the places of
    // those behind it shift.
    for (const char* id : {"PT0004", "PT0001", "PT0002"}) Add(d.gSelPoints, id);
    DeleteSelected();
    EXPECT_EQ(IDs(d.gPoints), (std::vector<std::string>{"PT0003", "PT0005"}));
    EXPECT_EQ(d.gSelPoints.count(), 0);
    int32_t index = 0, subIndex = 0;
    // The lookup has to follow the removal: PT0005 moves from place 5 to place 2.
    EXPECT_TRUE(FindID("PT0005", index, subIndex));
    EXPECT_EQ(index, 2);
}

TEST(DeleteSelected, ALineGoesAndItsEndPointsStay) {
    auto& d = Doc();
    auto begin = Add(d.gPoints, "PT0001");
    auto end = Add(d.gPoints, "PT0002");
    d.gLines.Add("LN0003", 1, 2, 1, 0, begin, end, 0, "", "", "LN0003");
    d.gSelLines.Add("LN0003", 1, 2, 1, 0, begin, end, 0, "", "", "LN0003");
    DeleteSelected();
    EXPECT_EQ(d.gLines.count(), 0);
    EXPECT_EQ(IDs(d.gPoints), (std::vector<std::string>{"PT0001", "PT0002"}));
}

TEST(DeleteSelected, RemovesEveryKindAndEverySelectedAnimation) {
    auto& d = Doc();
    const auto ids = querytest::AddEveryKind();
    // This player is not in the selection. It is Item(2) until the first player is deleted, then
    // Item(1).
    Add(d.gPlayers, "AC0021", {"AN0022", "AN0023", "AN0024"});
    const auto kinds = querytest::KindsInLookupOrder();
    for (size_t k = 0; k < kinds.size(); ++k) kinds[k].select(ids[k]);
    d.gPlayers.Item(2)->anis(2)->Selected = true;
    DeleteSelected();
    EXPECT_EQ(SelCount(), 0);
    // Stops the test here on a wrong count, since the next line dereferences the remaining player.
    ASSERT_EQ(d.gPlayers.count(), 1);
    EXPECT_EQ(AnimationIDs(*d.gPlayers.Item(1)), (std::vector<std::string>{"AN0022", "AN0024"}));
    // The player and its two remaining animations.
    EXPECT_EQ(ObjectCount(), 3);
    EXPECT_EQ(d.gPlayers.Item(1)->anis(3), nullptr);  // the removed animation is let go
}

TEST(DeleteSelected, APlayerWhoseAnimationsAreAllSelectedStaysEmpty) {
    auto& d = Doc();
    auto player = Add(d.gPlayers, "AC0001", {"AN0002", "AN0003"});
    player->anis(1)->Selected = player->anis(2)->Selected = true;
    DeleteSelected();
    EXPECT_EQ(d.gPlayers.count(), 1);
    // Losing its last animation does not delete a player that was not selected itself.
    EXPECT_EQ(player->AniNum, 0);
}

TEST(DeleteSelected, KeepsEveryUnselectedAnimationOfALargePlayer) {
    std::vector<std::shared_ptr<CAnimation>> animations;
    for (int i = 1; i <= 50; ++i) animations.push_back(querytest::NewAnimation(DocumentContainer::FormatID("AN", i)));
    // Index 9 of the zero-based vector is AN0010, so after the deletion the one-based place 10
    // holds AN0011.
    animations[9]->Selected = true;
    auto player = Add(Doc().gPlayers, "AC0051", animations);
    DeleteSelected();
    ASSERT_EQ(player->AniNum, 49);
    EXPECT_EQ(player->anis(10)->ID, "AN0011");
    EXPECT_EQ(player->anis(49)->ID, "AN0050");
}

TEST(DeleteSelected, ASelectedIDNoLongerInTheDocumentIsPassedOver) {
    auto& d = Doc();
    for (const char* id : {"PT0001", "PT0002"}) Add(d.gPoints, id);
    Add(d.gLines, "LN0003");
    // The unknown PT0009 stands between two real points, so passing it over must not end the
    // deletion: PT0002 still has to go.
    for (const char* id : {"PT0001", "PT0009", "PT0002"}) Add(d.gSelPoints, id);
    Add(d.gSelLines, "LN0003");
    Add(d.gSelTexts, "TT0010");
    DeleteSelected();
    EXPECT_EQ(ObjectCount(), 0);
    // The entries without a document object, PT0009 and TT0010, leave the selection too.
    EXPECT_EQ(SelCount(), 0);
}
