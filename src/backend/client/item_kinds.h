#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "core/util/date_time.h"

/// What the catalogue's texts stand for. The names are the texts.
namespace Ferrowin {

enum class ItemClass { Default = 0, Weapon = 1, Skin = 2, Key = 3, TokenBundle = 4, LootBox = 6 };
BOOST_DESCRIBE_ENUM(ItemClass, Default, Weapon, Skin, Key, TokenBundle, LootBox)

/// A skin's first tag is its equipment slot.
BOOST_DEFINE_ENUM_CLASS(ItemTag, None, EquippableHead, EquippableBody, EquippableLegs, EquippableHands,
                        EquippableFeet, EquippableFace, EquippableEyes, EquippableColor, EquippablePet,
                        EquippableVoice, Hidden)

BOOST_DEFINE_ENUM_CLASS(ItemRarity, Common, Rare, Epic, Legendary)

/// Coins (soft) and gems (hard).
BOOST_DEFINE_ENUM_CLASS(CurrencyType, None, SC, HC)

/// An enumerator's name; empty for a value that has none.
template <class Enum>
std::string NameOf(Enum value)
  requires std::is_enum_v<Enum>
{
  return boost::describe::enum_to_string(value, "");
}

struct OnRewardBoxOpened {
  bool Result = false;
  TimeSpan TimeLeft{};
  ItemRarity Rarity = ItemRarity::Common;
  bool UseGems = false;
};

} // namespace Ferrowin
