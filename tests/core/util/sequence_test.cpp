/*
 * Checks the lazy sequence helpers and the small collections. Sequences are turned into plain
 * vectors by Take, which also limits how far they are walked, so tests can see what was read and
 * when. The collection tests look at order, copies, live views and the state left after a refused
 * call.
 */
#include <gmock/gmock.h>

#include "core/util/dictionary_extensions.h"
#include "core/util/ienumerable_utils.h"
#include "core/util/json_list_container.h"
#include "core/util/key_value_list.h"

namespace Ferrowin {
namespace {

using namespace IEnumerableUtils;
using Ints = std::vector<int>;

// The limit matters for padded sequences, which have no end; without it the loop would not stop.
Ints Take(const Enumerable<int>& sequence, int most = 100) {
  Ints taken;
  for (int element : sequence | std::views::take(most)) taken.push_back(element);
  return taken;
}

TEST(Sequences, GiveTheirElementsInOrder) {
  const int grid[2][3] = {{0, 1, 2}, {10, 11, 12}};
  // Repeat's count is the number of extra rounds, so 1 gives the elements twice. Between puts the
  // combined neighbours in the gaps: 1, 1 + 2, 2, 2 + 3, 3. The grid is read column by column, and
  // SelectNotNull drops the 0 that 2 % 2 gives.
  const std::pair<Ints, Ints> cases[] = {
      {Take(Repeat(Ints{1, 2}, 1)), {1, 2, 1, 2}},
      {Take(Between(Ints{1, 2, 3}, std::plus())), {1, 3, 2, 5, 3}},
      {Take(Between(Ints{}, std::plus())), {}},
      {Take(Nth(Ints{1, 2, 3, 4, 5}, 2)), {1, 3, 5}},
      {Take(ToIEnumerable(grid)), {0, 10, 1, 11, 2, 12}},
      {Take(PadWith(Ints{1}, 9), 3), {1, 9, 9}},
      {Take(PadWithDefault(Ints{}), 2), {0, 0}},
      {Take(SelectNotNull(Ints{1, 2, 3}, [](int n) { return n % 2; })), {1, 1}},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The throw comes from the call itself, before anything is walked.
  EXPECT_THROW(Repeat(Ints{1}, -1), std::out_of_range);
}

TEST(Sequences, ReadOnlyWhatIsReachedAndAnewForEachWalk) {
  Ints source{1, 2, 3};
  Ints seen;
  const auto watched = Apply(source, [&](int n) { seen.push_back(n); });
  // Changed after Apply but before the first walk, so seeing 7 proves that nothing was read early.
  source[0] = 7;
  Take(watched, 2);
  Take(watched, 1);
  EXPECT_EQ(seen, (Ints{7, 2, 7}));

  Random random(1);
  const auto shuffled = RandomOrder(std::views::iota(0, 20), random);
  // Each walk shuffles anew from the same generator; the fixed seed keeps the outcome repeatable.
  EXPECT_NE(Take(shuffled), Take(shuffled));
  EXPECT_THAT(Take(shuffled), testing::UnorderedElementsAreArray(Take(shuffled)));
}

TEST(Sequences, ConcatOneExtendsItsOwnResultButNeverTheSource) {
  const Ints source{1};
  const auto first = ConcatOne(source, 2);
  // The result is dropped on purpose: the 3 must show up in first.
  ConcatOne(first, 3);
  EXPECT_EQ(Take(first), (Ints{1, 2, 3}));

  auto enumerator = first.GetEnumerator();
  enumerator.MoveNext();
  EXPECT_EQ(Take(*TryGetRest(enumerator)), (Ints{2, 3}));
  // Walking the rest has used up the enumerator, so nothing is left to hand out.
  EXPECT_FALSE(TryGetRest(enumerator));
}

TEST(Sequences, MaxByPrefersTheLastAndRanksNotANumberLowest) {
  // The two 3s tie at indices 1 and 2, and the later one wins.
  const float keys[] = {NAN, 3, 3, NAN, 1};
  EXPECT_EQ(MaxBy(std::views::iota(0, 5), [&](int i) { return keys[i]; }), 2);
  EXPECT_THROW(MaxBy(Ints{}, std::identity()), std::logic_error);
}

TEST(Collections, KeyValueListKeepsOrderAndRefusesMisuse) {
  KeyValueList<std::string, int> list;
  list.Set("a", 1);
  list.Set("b", 2);
  auto other = list;
  other.Set("a", 3);
  other.Insert(0, "c", 6);
  EXPECT_EQ(list["a"], 1);
  // other holds c:6, a:3, b:2 by now. Keys already in the list keep their place and take the new
  // value, and c goes to the end.
  list.AddRange(other);
  EXPECT_THROW(list.Insert(0, "b", 9), std::invalid_argument);
  EXPECT_THROW(list.Insert(4, "d", 9), std::out_of_range);
  EXPECT_THROW(list.Remove("z"), std::out_of_range);
  EXPECT_EQ(list.ToString(), "[a:3, b:2, c:6]");
}

TEST(Collections, ReadOnlyDictionaryIsALiveView) {
  std::map<std::string, std::any> owned;
  ReadOnlyDictionary<std::string, std::any> view(owned);
  // Written to the owner after the view was made, and read through the view below.
  owned["level"] = 3;
  EXPECT_THROW(view.Clear(), std::logic_error);
  using namespace DictionaryExtensions;
  EXPECT_EQ(ToStringValuedDictionary(ToDictionary(view)).at("level"), "3");
}

TEST(Collections, JsonListContainerSurvivesBadText) {
  JsonListContainer<int> container(R"({"list": [1, 2]})");
  // The 3 is valid, yet it must not replace anything once "x" fails.
  EXPECT_THROW(container.InitFromJson(R"({"list": [3, "x"]})"), JsonError);
  EXPECT_EQ(container.Serialize(), R"({"list":[1,2]})");
}

} // namespace
} // namespace Ferrowin
