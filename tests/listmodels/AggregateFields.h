/*
 * Counts the fields of an aggregate at compile time, hands them out as a tuple of references, and
 * changes a value of nearly any field type to a different one. The count comes from trying brace
 * initialisation with ever more placeholder arguments, and fieldsOf uses it to pick a structured
 * binding with the right number of names. changeValue picks its branch by type, using small traits
 * for the library templates, and calls itself for held values, keys and nested records. A type
 * that no branch covers stops the build.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The fields of a plain record, found without naming them, so that a test can
// change each field in turn, also one added after the test was written. The
// record must be an aggregate: no constructors of its own, no base classes.
namespace dravo::test {

namespace fields {

// Converts to any field's type; only its declaration is used.
struct TAnyValue {
    // The target type is deduced from the field being initialised, so one placeholder fits fields
    // of different types. No body is needed because it is named only inside decltype.
    template<typename T>
    operator T() const;
};

// The answer when the specialisation below drops out, that is, when T cannot be initialised with
// that many arguments.
template<typename T, typename Indexes, typename = void>
struct TBraceInitialisable : std::false_type {
};

// The comma expression yields one TAnyValue per index, so three indexes test T { any, any, any }.
// If that is ill-formed, substitution fails quietly and the primary template is used.
template<typename T, std::size_t... Index>
struct TBraceInitialisable<T, std::index_sequence<Index...>,
    std::void_t<decltype(T { (static_cast<void>(Index), TAnyValue {})... })>> : std::true_type {
};

// Tries one argument more than the count so far and stops at the first failure. A record of two
// fields accepts 1 and 2 arguments and refuses 3, so the result is 2. Each shorter list must be
// valid too, so the fields left out must be able to start without a value.
template<typename T, std::size_t Count = 0>
constexpr std::size_t countFields()
{
    if constexpr (TBraceInitialisable<T, std::make_index_sequence<Count + 1>>::value)
        return countFields<T, Count + 1>();
    else
        return Count;
}

} // namespace fields

template<typename T>
inline constexpr std::size_t FieldCount = fields::countFields<T>();

// The record's fields as a tuple of references, in declaration order.
template<typename T>
auto fieldsOf(T &record)
{
    // A structured binding needs exactly as many names as there are fields, hence one branch per
    // count; the branches not chosen are never instantiated. The tuple refers into the record and
    // must not outlive it.
    constexpr std::size_t count = FieldCount<T>;
    // Raising the limit takes a new branch as well, because the final else binds exactly 24 names.
    static_assert(count <= 24, "fieldsOf knows records of up to 24 fields");
    // clang-format off
    if constexpr (count == 1) { auto &[a] = record; return std::tie(a); }
    else if constexpr (count == 2) { auto &[a, b] = record; return std::tie(a, b); }
    else if constexpr (count == 3) { auto &[a, b, c] = record; return std::tie(a, b, c); }
    else if constexpr (count == 4) { auto &[a, b, c, d] = record; return std::tie(a, b, c, d); }
    else if constexpr (count == 5) { auto &[a, b, c, d, e] = record; return std::tie(a, b, c, d, e); }
    else if constexpr (count == 6) { auto &[a, b, c, d, e, f] = record; return std::tie(a, b, c, d, e, f); }
    else if constexpr (count == 7) { auto &[a, b, c, d, e, f, g] = record; return std::tie(a, b, c, d, e, f, g); }
    else if constexpr (count == 8) { auto &[a, b, c, d, e, f, g, h] = record; return std::tie(a, b, c, d, e, f, g, h); }
    else if constexpr (count == 9) { auto &[a, b, c, d, e, f, g, h, i] = record; return std::tie(a, b, c, d, e, f, g, h, i); }
    else if constexpr (count == 10) { auto &[a, b, c, d, e, f, g, h, i, j] = record; return std::tie(a, b, c, d, e, f, g, h, i, j); }
    else if constexpr (count == 11) { auto &[a, b, c, d, e, f, g, h, i, j, k] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k); }
    else if constexpr (count == 12) { auto &[a, b, c, d, e, f, g, h, i, j, k, l] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l); }
    else if constexpr (count == 13) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m); }
    else if constexpr (count == 14) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n); }
    else if constexpr (count == 15) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o); }
    else if constexpr (count == 16) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p); }
    else if constexpr (count == 17) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q); }
    else if constexpr (count == 18) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r); }
    else if constexpr (count == 19) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s); }
    else if constexpr (count == 20) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t); }
    else if constexpr (count == 21) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u); }
    else if constexpr (count == 22) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v); }
    else if constexpr (count == 23) { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w); }
    else { auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x] = record; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x); }
    // clang-format on
}

// Gives a field a value other than the one it has; a pointer is compared,
// never followed. A field of a type not known here does not compile: add its
// type, or specialise this for a class that is no plain record.
template<typename T>
void changeValue(T &value);

namespace fields {

template<typename T>
struct TIsOptional : std::false_type {
};
template<typename T>
struct TIsOptional<std::optional<T>> : std::true_type {
};

template<typename T>
struct TIsSequence : std::false_type {
};
template<typename T>
struct TIsSequence<std::vector<T>> : std::true_type {
};
template<typename T>
struct TIsSequence<QList<T>> : std::true_type {
};
// Where QStringList is a class derived from QList<QString>, the specialisation above does not
// match it, since partial specialisations ignore base classes.
template<>
struct TIsSequence<QStringList> : std::true_type {
};

template<typename T>
struct TIsArray : std::false_type {
};
// std::array is itself an aggregate, so changeValue must test for it ahead of its final branch for
// records.
template<typename T, std::size_t Size>
struct TIsArray<std::array<T, Size>> : std::true_type {
};

template<typename T>
struct TIsSharedPointer : std::false_type {
};
template<typename T>
struct TIsSharedPointer<std::shared_ptr<T>> : std::true_type {
};

template<typename T>
struct TIsVariant : std::false_type {
};
template<typename... T>
struct TIsVariant<std::variant<T...>> : std::true_type {
};

// The variant holding its next alternative, made anew.
template<typename T, std::size_t... Index>
void emplaceAlternative(T &value, std::size_t index, std::index_sequence<Index...>)
{
    ((index == Index ? static_cast<void>(value.template emplace<Index>()) : static_cast<void>(0)), ...);
}

// An address no pointer of a record points to; never read through.
inline unsigned char Elsewhere;

template<typename T>
struct TIsMap : std::false_type {
};
// Matches only the default comparator and allocator; a map with its own comparator ends at the
// static_assert in changeValue.
template<typename K, typename V>
struct TIsMap<std::map<K, V>> : std::true_type {
};

template<typename T>
struct TIsSet : std::false_type {
};
template<typename K>
struct TIsSet<std::set<K>> : std::true_type {
};

} // namespace fields

template<typename T>
void changeValue(T &value)
{
    // Must precede the arithmetic branch: bool counts as arithmetic, and true + 1 converted back
    // to bool is still true.
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        // The result need not be a named enumerator, since it only has to compare unequal.
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // The cast wraps small unsigned types, so a std::uint8_t of 255 becomes 0. A signed int
        // must be below its maximum.
        value = static_cast<T>(value + 1);
    } else if constexpr (std::is_same_v<T, QString>) {
        value += QLatin1Char('x');
    } else if constexpr (std::is_same_v<T, QUrl>) {
        value = QUrl(value.toString() + QLatin1Char('x'));
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        // addSecs on an invalid date gives an invalid date again, so an unset field gets a fixed
        // valid time instead.
        value = value.isValid() ? value.addSecs(1) : QDateTime::fromSecsSinceEpoch(1, Qt::UTC);
    } else if constexpr (std::is_same_v<T, QColor>) {
        // Adds one to the blue channel, carrying into green from 255. This constructor ignores the
        // alpha bits, so the result is opaque.
        value = QColor(value.rgba() + 1);
    } else if constexpr (std::is_pointer_v<T>) {
        value = value ? nullptr : reinterpret_cast<T>(&fields::Elsewhere);
    } else if constexpr (fields::TIsSharedPointer<T>::value) {
        // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing,
        // so Elsewhere is never deleted.
        if (value)
            value.reset();
        else
            value =
                T(std::shared_ptr<void>(), reinterpret_cast<typename T::element_type *>(&fields::Elsewhere));
    } else if constexpr (fields::TIsVariant<T>::value) {
        constexpr std::size_t alternatives = std::variant_size_v<T>;
        // A sole alternative has no other to move to, so the held value is changed. Otherwise the
        // index goes round: with three alternatives, 2 becomes (2 + 1) % 3 = 0. The new
        // alternative is default-made.
        if constexpr (alternatives == 1)
            std::visit([](auto &held) { changeValue(held); }, value);
        else
            fields::emplaceAlternative(
                value, (value.index() + 1) % alternatives, std::make_index_sequence<alternatives> {});
    } else if constexpr (fields::TIsOptional<T>::value) {
        if (value)
            value.reset();
        else
            value.emplace();
    } else if constexpr (fields::TIsSequence<T>::value) {
        // The greater length alone makes the sequence differ, whatever the elements hold.
        value.push_back({});
    } else if constexpr (fields::TIsArray<T>::value) {
        // One changed element is enough; the array must not be of size zero.
        changeValue(value[0]);
    } else if constexpr (fields::TIsMap<T>::value || fields::TIsSet<T>::value) {
        // A key it does not hold yet.
        typename T::key_type key {};
        // Starts from the default key and steps on until one is free: a set of 0 and 1 ends up
        // with 2 added. The loop ends only if such a key can be reached.
        while (value.count(key) != 0)
            changeValue(key);
        if constexpr (fields::TIsMap<T>::value)
            value.emplace(key, typename T::mapped_type {});
        else
            value.insert(key);
    } else {
        // The condition depends on T, so it is checked only for types that get this far.
        static_assert(std::is_aggregate_v<T>, "a field of a type changeValue does not know");
        // A record within the record: all of its fields, since its own
        // equality may leave some out on purpose.
        std::apply([](auto &...field) { (changeValue(field), ...); }, fieldsOf(value));
    }
}

} // namespace dravo::test
