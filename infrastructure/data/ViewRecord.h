#pragma once

#include <memory>
#include <vector>

// View records: the plain data the facades hand to the screens. Every record follows these rules.
//
// - A record is immutable: its constructor sets every field, and each field is read through a const
//   member function of the same name (record.ID()). Records define no equality; two records are the
//   same only when they are the same object.
// - Record classes are held as Shared<T> (std::shared_ptr<const T>, made with std::make_shared), since
//   screens share them and their identity is observable. A field that holds another record class holds
//   a Shared<T>, null where the record has none. Small records that the system passes by value
//   (PlayerFighter, PerformSerif, FightResult, FightReward, ...) are plain copyable values.
// - A sequence field is a List<T> (a std::vector of Shared<T>) or a vector of values. The constructor
//   takes it by value and moves it in, so the field holds the very records the builder made. Builders pass
//   materialised sequences. A sequence that may be absent, as opposed to empty, is a std::optional.
// - A text that names no asset is the empty string; builders pass the empty string where a row or value
//   is missing, and a record that defaults such texts treats the empty string as missing.
// - Families of records are class hierarchies, never std::variant. The base has a virtual destructor
//   (an abstract base also hides its constructors). A kind that screens tell apart is answered by the
//   base: either a virtual kind property, pure in the base and fixed by each derived record, or a kind
//   field that each derived constructor sets (TabItemData::TabType). Screens branch on that kind, not on
//   dynamic_pointer_cast; where a derived record only adds fields (EventFightData), its builder answers
//   the derived type.
// - View enumerations are enum classes with their own numbering, usually None = 0, nested in the record
//   that uses them. Converters from domain values are static functions of structs named after the
//   converted type with Ext, Ex or EX; unknown inputs give None unless the converter says it throws.
// - Date-times are Platform::DateTime; a record given none holds the default (zero) value.
namespace VRDA::Infrastructure::Data {

template <class T>
using Shared = std::shared_ptr<const T>;

template <class T>
using List = std::vector<Shared<T>>;

}  // namespace VRDA::Infrastructure::Data
