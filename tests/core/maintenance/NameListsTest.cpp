// Adding, naming and removing categories and flavors by position.
#include "core/config/CategoryLists.h"
#include "core/maintenance/NameLists.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(NameLists, NewNamesTakeTheLastRemovedPlaceButNeverPositionZero)
{
    // Positions 3 and 8 hold the removed marker "~"; the adds below fill 8 first, then 3, and only
    // then append at 10, so the list ends with 11 entries.
    std::vector<std::string> list = {"A", "B", "C", "~", "E", "F", "G", "H", "~", "J"};
    EXPECT_EQ(*AddListName(list, "New8"), 8);
    EXPECT_EQ(*AddListName(list, "New3"), 3);
    EXPECT_EQ(*AddListName(list, "New10"), 10);
    EXPECT_EQ(list.size(), 11u);

    // Position 0 is removed here, yet the new name is appended at 2 and the marker at 0 stays.
    std::vector<std::string> firstGone = {"~", "B"};
    EXPECT_EQ(*AddListName(firstGone, "C"), 2);
    EXPECT_EQ(firstGone[0], "~");
}

TEST(NameLists, AFullListReusesARemovedPlaceOrRefuses)
{
    // Every place is taken and none is removed, so the add fails with the full message and leaves
    // the size alone; removing place 100 then lets the same name land there.
    std::vector<std::string> list(kMaxCategoryListEntries, "X");
    const Result<int> refused = AddListName(list, "One more");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorString(), kListFullMessage);
    EXPECT_EQ(list.size(), kMaxCategoryListEntries);
    RemoveListName(list, 100);
    EXPECT_EQ(*AddListName(list, "One more"), 100);
}

TEST(NameLists, TypedNamesAreTrimmedCutAndMayNotLookRemoved)
{
    EXPECT_EQ(*ListName("  Sour  "), "Sour");
    // After the leading space is trimmed, 51 characters remain and the name is cut to 50, dropping
    // the final z.
    EXPECT_EQ(*ListName(" " + std::string(49, 'x') + "yz"), std::string(49, 'x') + "y");
    EXPECT_EQ(*ListName("   "), "");
    EXPECT_EQ(ListName(" ~Sour").errorString(), kTildeNameMessage);
}

TEST(NameLists, LiveNamesHideRemovedEntriesAndKeepTheirPositions)
{
    // Entries starting with "~" ("~" and "~old") are hidden while the empty name is kept; each
    // entry carries its index in the full list, so the flag may change the order without losing
    // that index.
    const std::vector<std::string> list = {"sour", "~", "Bitter", "~old", "apple", ""};
    EXPECT_EQ(LiveNames(list, false),
              (std::vector<PickEntry>{{"sour", 0}, {"Bitter", 2}, {"apple", 4}, {"", 5}}));
    EXPECT_EQ(LiveNames(list, true),
              (std::vector<PickEntry>{{"", 5}, {"apple", 4}, {"Bitter", 2}, {"sour", 0}}));
}

TEST(NameLists, MessagesOfBothLists)
{
    // Both question functions serve both lists through the text set passed in, while each list has
    // its own in-use message.
    EXPECT_EQ(RenameQuestion(CategoryTexts(), "Sour", 12),
              "12 drinks have been assigned the category 'Sour'. Do you really want to rename it?");
    EXPECT_EQ(RenameQuestion(FlavorTexts(), "Sweet", 2),
              "2 drinks have been assigned the flavor 'Sweet'. Do you really want to rename it?");
    EXPECT_EQ(DeleteQuestion(FlavorTexts(), "Sweet"), "Do you really want to delete the flavor 'Sweet'?");
    EXPECT_EQ(CategoryInUseMessage("Sour", 4), "The category \"Sour\" cannot be deleted as there are 4 drinks which use it.");
    EXPECT_EQ(FlavorInUseMessage("Sweet", 4), "You cannot delete the flavor type 'Sweet'.\r4 drinks have this assignment.");
}

} // namespace
} // namespace tarvo
