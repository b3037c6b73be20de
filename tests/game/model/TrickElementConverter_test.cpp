// Trick elements are told apart by "Type" alone.
#include "game/model/ProfileSerializer.h"

#include <gtest/gtest.h>

namespace Game::Model {
namespace {

// Wraps the elements in a profile with one level, one ride and one trick, which fixes the error
// paths checked below: a bad second element is reported at
// Stats.Levels[0].Rides[0].Tricks[0].aElements[1]. A ProfileReadError passes straight through to
// the caller, while an empty result becomes a logic_error, which the catch blocks below do not
// take for a read error.
PlayerModel ReadElements(const std::string& elements)
{
    const std::string text =
        R"({"Stats":{"Levels":[{"Rides":[{"Tricks":[{"Result":1,"aElements":)" + elements + "}]}]}]}}";
    std::optional<PlayerModel> profile = ProfileSerializer::Read(text, FixedZone(std::chrono::minutes(0)));
    if (!profile) {
        throw std::logic_error("no profile");
    }
    // *profile names the value inside the optional, so a plain return would ask for a copy of the
    // whole model.
    return std::move(*profile);
}

// The reference points into the profile passed in, so callers keep that profile in a local while
// they use it. An empty list on the way throws from at().
const TrickElement& OnlyElement(const PlayerModel& profile)
{
    return *profile.Stats.Levels.at(0).Rides.at(0).Tricks.at(0).Elements.at(0);
}

TEST(TrickElementConverter, TypeTwoIsSlidingEvenWithAirMembers)
{
    const PlayerModel profile =
        ReadElements(R"([{"Trick":2,"Turns":3,"Grabs":[1],"Sliding":5,"IsFromFace":false,"Score":200,)"
                     R"("Place":"R","Type":2,"Title":"whatever"}])");
    const auto* sliding = dynamic_cast<const SlidingElement*>(&OnlyElement(profile));
    ASSERT_NE(sliding, nullptr);
    EXPECT_EQ(sliding->Sliding, Tricks::RailSlidingTypes::SlideTail);
    EXPECT_EQ(sliding->Score, 200);
    EXPECT_EQ(sliding->Place.value_or(""), "R");
    // The stored "whatever" is not used: SlideTail with IsFromFace false gives this title.
    EXPECT_EQ(sliding->Title(), "BS Tail Slide");
}

TEST(TrickElementConverter, TypeMayComeFirstAndKindsKeepTheirOrder)
{
    // The last element puts Score and Sliding ahead of two Type members, 1 and then 2, so its kind
    // is not settled until the whole object has been seen.
    const PlayerModel profile = ReadElements(
        R"([{"Type":3,"Score":10},{"Type":1,"Trick":1,"Turns":2,"Grabs":[5]},{"Score":7,"Sliding":3,"Type":1,"Type":2}])");
    const auto& elements = profile.Stats.Levels.at(0).Rides.at(0).Tricks.at(0).Elements;
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->Type(), TrickElementType::Switch);
    EXPECT_EQ(elements[0]->Score, 10);
    EXPECT_EQ(elements[1]->Title(), "Indy 360");
    EXPECT_EQ(elements[2]->Type(), TrickElementType::Sliding); // the last "Type" wins
    EXPECT_EQ(elements[2]->Score, 7);
}

class UnsupportedElementType : public testing::TestWithParam<int> {};

TEST_P(UnsupportedElementType, StopsTheLoadWithTheFixedMessage)
{
    const int type = GetParam();
    try {
        ReadElements(R"([{"Trick":1,"Turns":3,"Type":)" + std::to_string(type) + "}]");
        FAIL() << "read type " << type;
    } catch (const ProfileReadError& error) {
        EXPECT_EQ(error.Kind(), ProfileReadError::Kinds::NotSupported);
        EXPECT_EQ(error.Reason(), "TrickElementType (" + std::to_string(type) + ") doesn't support");
        EXPECT_EQ(error.Path(), "Stats.Levels[0].Rides[0].Tricks[0].aElements[0]");
    }
}

// The kinds read above are 1 to 3, so 0 and 4 sit just outside that range on either side.
INSTANTIATE_TEST_SUITE_P(Table, UnsupportedElementType, testing::Values(0, 4, -1, 1000));

TEST(TrickElementConverter, ElementWithoutTypeIsAnArgumentError)
{
    try {
        // The first element is valid, so a path ending in [1] shows that the index of the faulty
        // element is reported.
        ReadElements(R"([{"Type":1},{"Trick":1,"Score":5}])");
        FAIL();
    } catch (const ProfileReadError& error) {
        EXPECT_EQ(error.Kind(), ProfileReadError::Kinds::MissingElementType);
        EXPECT_EQ(error.Path(), "Stats.Levels[0].Rides[0].Tricks[0].aElements[1]");
    }
}

TEST(TrickElementConverter, NonObjectElementAndNonIntegerTypeAreWrongTypes)
{
    // 1.0 is refused although its value is whole: the number has to be written as an integer.
    for (const char* elements : {"[null]", "[5]", R"([{"Type":"1"}])", R"([{"Type":1.0}])"}) {
        try {
            ReadElements(elements);
            FAIL() << elements;
        } catch (const ProfileReadError& error) {
            EXPECT_EQ(error.Kind(), ProfileReadError::Kinds::WrongType) << elements;
        }
    }
}

} // namespace
} // namespace Game::Model

namespace Game::Model {
namespace {

TEST(TrickElementConverter, OtherKindsMembersMayHoldAnything)
{
    // "Turns" is an air member: ignored on a switch element, an error on an air element.
    const PlayerModel profile = ReadElements(R"([{"Turns":"many","Grabs":{"x":1},"Score":10,"Type":3}])");
    EXPECT_EQ(OnlyElement(profile).Score, 10);
    try {
        ReadElements(R"([{"Turns":"many","Type":1}])");
        FAIL();
    } catch (const ProfileReadError& error) {
        EXPECT_EQ(error.Kind(), ProfileReadError::Kinds::WrongType);
        EXPECT_EQ(error.Path(), "Stats.Levels[0].Rides[0].Tricks[0].aElements[0].Turns");
    }
    // The last occurrence of a member decides.
    const PlayerModel last = ReadElements(R"([{"Turns":"many","Turns":4,"Trick":1,"Type":1}])");
    // Four turns of 180 degrees make 720; the earlier "many" raises no error because the later 4
    // replaces it.
    EXPECT_EQ(OnlyElement(last).Title(), "720");
}

} // namespace
} // namespace Game::Model
