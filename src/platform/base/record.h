#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/json.h"

// A record is a struct that lists its JSON keys once; reading and writing both come from that list:
//
//     struct Prize {
//         int level = 0;
//         std::vector<int> diamonds;
//         void Fields(RecordIo& io) { io("level", level)("diamonds", diamonds); }
//     };
//
// A member is a bool, number, enum, std::string, RawJson, WireNumber or record, or a vector, array, set, map (keyed by
// text, integer or enum), optional, shared_ptr or unique_ptr of those.
//
// Reading is lenient where peers are: a missing key or a null leaves the member's default, an unknown key is passed
// over, a key matches in any case when none matches exactly, numbers and their texts convert to each other, and a
// flag reads a number or a text. It believes no figure that cannot be one: a flag is no number, and an integer member
// refuses a fraction rather than round it. Anything else throws JsonError, unless a TolerantReading is open on the
// thread.
//
// A member's entry may name a range, which its value must lie in, or a WireForm, by which it travels in a form other
// than its type's own:
//
//     io("level", level, 1, kLastLevel)("showList", showList, MoneyUnit::kHundredths)("fake", fake, kFlagOnly);
//
// Writing leaves out a member or an item that points back at a record which it is a part of.
namespace tessaly {

// A JSON value of any shape, kept as its text. Empty stands for null.
struct RawJson {
    std::string text;
    bool operator==(const RawJson&) const = default;
};

// A value that is one JSON number on the wire, such as an amount of money kept in whole hundredths. FromWireNumber
// throws JsonError for a number that the type refuses; ToWireNumber gives a number that reads back as the same value.
template <class T>
concept WireNumber = requires(const T& value, double number) {
    { T::FromWireNumber(number) } -> std::same_as<T>;
    { value.ToWireNumber() } -> std::same_as<double>;
};

// A form in which a member of type T travels other than its type's own, such as an amount in hundredths in place of
// yuan. Its ReadFrom is given a null too, which it may leave or refuse; both throw JsonError for what they refuse. An
// entry applies it to each item of an optional or a vector of T as well.
template <class Form, class T>
concept WireForm = requires(const Form& form, const Json& from, Json& to, T& value) {
    form.ReadFrom(from, value);
    form.WriteTo(to, std::as_const(value));
};

template <class T>
void ReadJson(const Json& json, T& value);

// The records that are being written around a value, the innermost first.
struct EnclosingRecord {
    const void* address;
    const std::type_info& type;  // A record's first member has the same address.
    const EnclosingRecord* outer;
};

template <class T>
void WriteJson(Json& json, const T& value, const EnclosingRecord* enclosing = nullptr);

// The few operations on a tree that the templates need, compiled once.
namespace record_detail {

struct Deleter {
    void operator()(Json* json) const;
};
using Tree = std::unique_ptr<Json, Deleter>;

Tree NewTree();
Tree ParseTree(std::string_view text);

bool IsNull(const Json& json);
const Json* FindMember(const Json& object, std::string_view key);
std::size_t ArraySize(const Json& json);
const Json& ArrayItem(const Json& array, std::size_t index);
std::size_t ObjectSize(const Json& json);
std::pair<std::string_view, const Json*> ObjectItem(const Json& object, std::size_t index);

void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& array);
Json& AddMember(Json& object, std::string_view key);

std::int64_t ReadInteger(const Json& json, std::int64_t low, std::int64_t high);
std::int64_t ReadNumberOnly(const Json& json, std::int64_t low, std::int64_t high);
void ReadFlagOnly(const Json& json, bool& value);
std::int64_t ReadIntegerKey(std::string_view key);
void Read(const Json& json, bool& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, RawJson& value);
void Read(const Json& json, Json& value);

void WriteInteger(Json& json, std::int64_t value);
void Write(Json& json, bool value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const RawJson& value);
void Write(Json& json, const Json& value);

[[noreturn]] void RethrowUnder(std::string_view key, const JsonError& error);

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class T>
concept Leaf = OneOf<T, bool, float, double, std::string, RawJson, Json>;

template <class T>
concept Nullable = requires(T value) {
    value.reset();
    *value;
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
bool LeadsBack(const T& value, const EnclosingRecord* enclosing) {
    if constexpr (Nullable<T>) {
        for (; value && enclosing != nullptr; enclosing = enclosing->outer) {
            if (enclosing->address == &*value && enclosing->type == typeid(decltype(*value))) return true;
        }
    }
    return false;
}

// What a WireForm of an entry applies to: the member itself, or each item of its optional or vector.
template <class T>
struct FormItemOf {
    using type = T;
};
template <class T>
struct FormItemOf<std::optional<T>> {
    using type = T;
};
template <class T>
struct FormItemOf<std::vector<T>> {
    using type = T;
};

template <class T>
concept Bounded = std::integral<T> || std::floating_point<T>;

template <class T>
struct BoundOf {
    using type = T;
};
template <class T>
struct BoundOf<std::optional<T>> {
    using type = T;
};

template <class T>
bool InRange(const T& value, const typename BoundOf<T>::type& low, const typename BoundOf<T>::type& high) {
    if constexpr (Nullable<T>) {
        return !value || (*value >= low && *value <= high);
    } else {
        return value >= low && value <= high;  // False for a NaN.
    }
}

}  // namespace record_detail

// While one is open, reading on this thread keeps what is good in a record: a member that cannot be read keeps the
// value that it had, and the fault is noted here instead of thrown. For the files that the game keeps, which should
// not lose a whole record to one bad member. Replies from a peer are read strictly, outside of any.
//
// Only a record's members are forgiven: a value that is not a record, or not an object, still throws.
class TolerantReading {
public:
    TolerantReading();
    TolerantReading(const TolerantReading&) = delete;
    TolerantReading& operator=(const TolerantReading&) = delete;
    ~TolerantReading();

    // Each with the keys that lead to it.
    [[nodiscard]] const std::vector<std::string>& Faults() const { return faults; }

    // Whether one is open on this thread.
    [[nodiscard]] static bool IsOpen();

    // For a record that reads but cannot stand, and has put itself back to its default. Without an open reading it
    // does nothing, so a strict reader sees just the default.
    static void NoteRefusal(std::string_view why);

    // The member, item or entry that is being read, for as long as it lives.
    class Member {
    public:
        explicit Member(std::string key);
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;
        ~Member();

        void NoteFault(std::string_view why) const;
    };

private:
    void Note(std::string_view why);

    std::vector<std::string> faults;
    std::vector<std::string> keys;
    TolerantReading* outer;
};

// What a record's Fields() is given. It either fills the members or writes them.
class RecordIo {
public:
    explicit RecordIo(const Json& from) : source(&from) {}
    RecordIo(Json& to, const EnclosingRecord& record) : target(&to), enclosing(&record) {}

    // True while the members are being filled, for a record that has to tidy up afterwards.
    [[nodiscard]] bool Reading() const { return source != nullptr; }

    template <class T>
    RecordIo& operator()(std::string_view key, T& member) {
        if (!Reading()) {
            if (record_detail::LeadsBack(member, enclosing)) return *this;
            WriteJson(record_detail::AddMember(*target, key), member, enclosing);
        } else if (const Json* json = record_detail::FindMember(*source, key)) {
            Fill(key, member, [&] { ReadJson(*json, member); });
        }
        return *this;
    }

    // The same for a number, or an optional one, whose range is narrower than its type's: a value outside
    // [low, high] cannot be read.
    template <class T>
    requires record_detail::Bounded<typename record_detail::BoundOf<T>::type> RecordIo& operator()(
        std::string_view key, T& member, typename record_detail::BoundOf<T>::type low,
        typename record_detail::BoundOf<T>::type high) {
        const T before = member;
        (*this)(key, member);
        if (!Reading() || record_detail::InRange(member, low, high)) return *this;
        using Bound = typename record_detail::BoundOf<T>::type;
        const char* const kOutOfRange =
            std::integral<Bound> ? "an integer is out of range" : "a number is out of range";
        if (!TolerantReading::IsOpen()) record_detail::RethrowUnder(key, JsonError(kOutOfRange));
        member = before;
        TolerantReading::Member(std::string(key)).NoteFault(kOutOfRange);
        return *this;
    }

    // The same for a member that travels in a form of its own.
    template <class T, class Form>
    requires WireForm<Form, typename record_detail::FormItemOf<T>::type> RecordIo& operator()(std::string_view key,
                                                                                              T& member,
                                                                                              const Form& form);

private:
    // Reads the member with `read`, naming the key in what it refuses. In a tolerant reading a member that cannot be
    // read keeps its value; one that cannot be copied, such as a unique_ptr, falls back to its empty value.
    template <class T, class Read>
    void Fill(std::string_view key, T& member, const Read& read) {
        if (!TolerantReading::IsOpen()) {
            try {
                read();
            } catch (const JsonError& error) {
                record_detail::RethrowUnder(key, error);
            }
            return;
        }
        const TolerantReading::Member reading{std::string(key)};
        std::optional<T> before;
        if constexpr (std::is_copy_constructible_v<T>) before.emplace(member);
        try {
            read();
        } catch (const JsonError& error) {
            member = before ? std::move(*before) : T{};
            reading.NoteFault(error.what());
        }
    }

    const Json* source = nullptr;
    Json* target = nullptr;
    const EnclosingRecord* enclosing = nullptr;
};

template <class T>
concept Record = requires(T record, RecordIo& io) {
    record.Fields(io);
};

namespace record_detail {

template <class T>
void ReadNullable(const Json& json, T& value) {
    using Item = std::remove_cvref_t<decltype(*value)>;
    if constexpr (std::same_as<T, std::optional<Item>>) {
        ReadJson(json, value.emplace());
    } else {
        auto item = std::make_unique<Item>();
        ReadJson(json, *item);
        value = std::move(item);
    }
}

// Names an entry or an item in what an open tolerant reading notes.
class Position {
public:
    explicit Position(std::string_view key);
    explicit Position(std::size_t index);

private:
    std::optional<TolerantReading::Member> member;
};

template <class T>
void ReadMap(const Json& json, T& map) {
    using Key = typename T::key_type;
    map.clear();
    for (std::size_t i = 0, size = ObjectSize(json); i < size; ++i) {
        const auto [key, item] = ObjectItem(json, i);
        const Position position(key);
        if constexpr (std::same_as<Key, std::string>) {
            ReadJson(*item, map[Key(key)]);
        } else {
            // A key out of the range of its type would land on another entry's key.
            using Number = typename std::conditional_t<std::is_enum_v<Key>, std::underlying_type<Key>,
                                                       std::type_identity<Key>>::type;
            std::int64_t number = 0;
            try {
                number = ReadIntegerKey(key);
                if (!std::in_range<Number>(number)) throw JsonError("an integer key is out of range");
            } catch (const JsonError& error) {
                // A kept file loses the one entry, and keeps the others.
                if (!TolerantReading::IsOpen()) throw;
                TolerantReading::NoteRefusal(error.what());
                continue;
            }
            ReadJson(*item, map[static_cast<Key>(number)]);
        }
    }
}

template <class T>
void ReadSequence(const Json& json, T& sequence) {
    const std::size_t size = ArraySize(json);
    if constexpr (requires { sequence.clear(); }) {
        sequence.clear();
        for (std::size_t i = 0; i < size; ++i) {
            const Position position(i);
            typename T::value_type item{};
            ReadJson(ArrayItem(json, i), item);
            sequence.insert(sequence.end(), std::move(item));
        }
    } else {
        if (size != sequence.size()) throw JsonError("an array has the wrong length");
        for (std::size_t i = 0; i < size; ++i) {
            const Position position(i);
            ReadJson(ArrayItem(json, i), sequence[i]);
        }
    }
}

template <class T, class Form>
void ReadInForm(const Json& json, T& value, const Form& form) {
    if constexpr (WireForm<Form, T>) {
        form.ReadFrom(json, value);
    } else if (IsNull(json)) {
        if constexpr (Nullable<T>) value.reset();
    } else if constexpr (Nullable<T>) {
        ReadInForm(json, value.emplace(), form);
    } else {
        value.clear();
        for (std::size_t i = 0, size = ArraySize(json); i < size; ++i) {
            const Position position(i);
            ReadInForm(ArrayItem(json, i), value.emplace_back(), form);
        }
    }
}

template <class T, class Form>
void WriteInForm(Json& json, const T& value, const Form& form) {
    if constexpr (WireForm<Form, T>) {
        form.WriteTo(json, value);
    } else if constexpr (Nullable<T>) {
        if (value) WriteInForm(json, *value, form);
    } else {
        MakeArray(json);
        for (const auto& item : value) WriteInForm(AddItem(json), item, form);
    }
}

}  // namespace record_detail

template <class T, class Form>
requires WireForm<Form, typename record_detail::FormItemOf<T>::type> RecordIo& RecordIo::operator()(
    std::string_view key, T& member, const Form& form) {
    if (!Reading()) {
        record_detail::WriteInForm(record_detail::AddMember(*target, key), member, form);
    } else if (const Json* json = record_detail::FindMember(*source, key)) {
        Fill(key, member, [&] { record_detail::ReadInForm(*json, member, form); });
    }
    return *this;
}

// A flag that must be sent as true or false: a null, a number or a text is refused. For a flag whose default would
// be the wrong answer to a garbled reply.
struct FlagOnly {
    void ReadFrom(const Json& json, bool& value) const { record_detail::ReadFlagOnly(json, value); }
    void WriteTo(Json& json, bool value) const { record_detail::Write(json, value); }
};
inline constexpr FlagOnly kFlagOnly;

// An integer that must be sent as a JSON number within [low, high]: a text, a flag or a null is refused. For a figure
// that a peer has no reason to send in any other way.
struct NumberOnly {
    std::int64_t low;
    std::int64_t high;

    template <std::integral T>
    void ReadFrom(const Json& json, T& value) const {
        value = static_cast<T>(record_detail::ReadNumberOnly(json, low, high));
    }
    template <std::integral T>
    void WriteTo(Json& json, T value) const {
        record_detail::WriteInteger(json, value);
    }
};

template <class T>
void ReadJson(const Json& json, T& value) {
    namespace detail = record_detail;
    if constexpr (detail::Leaf<T>) {
        if (!detail::IsNull(json)) detail::Read(json, value);
    } else if (detail::IsNull(json)) {
        if constexpr (detail::Nullable<T>) value.reset();
    } else if constexpr (WireNumber<T>) {
        double number = 0;
        detail::Read(json, number);
        value = T::FromWireNumber(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        value = static_cast<T>(detail::ReadInteger(json, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    } else if constexpr (Record<T>) {
        detail::ObjectSize(json);  // Throws unless it is an object.
        RecordIo io(json);
        value.Fields(io);
    } else if constexpr (detail::Nullable<T>) {
        detail::ReadNullable(json, value);
    } else if constexpr (detail::Map<T>) {
        detail::ReadMap(json, value);
    } else {
        detail::ReadSequence(json, value);
    }
}

template <class T>
void WriteJson(Json& json, const T& value, const EnclosingRecord* enclosing) {
    namespace detail = record_detail;
    if constexpr (detail::Leaf<T>) {
        detail::Write(json, value);
    } else if constexpr (WireNumber<T>) {
        detail::Write(json, value.ToWireNumber());
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
        detail::WriteInteger(json, static_cast<std::int64_t>(value));
    } else if constexpr (Record<T>) {
        detail::MakeObject(json);
        const EnclosingRecord self{&value, typeid(T), enclosing};
        RecordIo io(json, self);
        const_cast<T&>(value).Fields(io);  // Writing changes no member.
    } else if constexpr (detail::Nullable<T>) {
        if (value) WriteJson(json, *value, enclosing);
    } else if constexpr (detail::Map<T>) {
        detail::MakeObject(json);
        for (const auto& [key, item] : value) {
            if (detail::LeadsBack(item, enclosing)) continue;
            if constexpr (std::same_as<typename T::key_type, std::string>) {
                WriteJson(detail::AddMember(json, key), item, enclosing);
            } else {
                WriteJson(detail::AddMember(json, std::to_string(static_cast<std::int64_t>(key))), item, enclosing);
            }
        }
    } else {
        detail::MakeArray(json);
        for (const typename T::value_type& item : value) {
            if (!detail::LeadsBack(item, enclosing)) WriteJson(detail::AddItem(json), item, enclosing);
        }
    }
}

template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
    const auto tree = record_detail::NewTree();
    WriteJson(*tree, value);
    return DumpJson(*tree);
}

// Throws JsonError. The text "null" gives a default T.
template <class T>
[[nodiscard]] T FromJsonText(std::string_view text) {
    T value{};
    ReadJson(*record_detail::ParseTree(text), value);
    return value;
}

}  // namespace tessaly
