/*
 * Converts between JSON text and the SDK's records by walking a compile-time table that pairs each
 * key with a member pointer. decodeRecord() parses the text into a Value and hands it to read(),
 * while encodeRecord() builds a Value with write() and turns it into text. Both helpers choose
 * their branch by type and call themselves for optionals, lists and nested records, so a new
 * record needs a table row and an instantiation but no code of its own.
 */
#include "platform/sdk/record_json.hpp"

#include "platform/sdk/argument_json.hpp"
#include "platform/sdk/records.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <tuple>

namespace tumblor {
namespace {

/// A record's fields: a tuple of pairs of a key and a member.
template <class Record>
struct Layout;

// clang-format off
#define FIELD(name) std::pair(#name, &Record::name)
// The alias Record lets FIELD name a member without its type: within Layout<AppsFlyerAd>,
// FIELD(type) becomes "type" with &AppsFlyerAd::type. A row needs at least two fields, because
// std::tuple deduced from a single pair unpacks that pair into its own two elements.
#define RECORD(Type, ...) template <> struct Layout<Type> { using Record = Type; static constexpr std::tuple kFields{__VA_ARGS__}; };

// A member left out of its row still compiles but is neither read nor written, so a change to a
// struct has to be repeated here.
RECORD(BillingItemDetails, FIELD(id), FIELD(type), FIELD(price), FIELD(originalPrice))
RECORD(BillingIapUnconsumedItem, FIELD(id), FIELD(orderId), FIELD(count), FIELD(thirdOrderId), FIELD(customId), FIELD(receiptBase64))
RECORD(BillingSubscriptionItem, FIELD(id), FIELD(expireTime), FIELD(orderId), FIELD(thirdOrderId), FIELD(customId), FIELD(receiptBase64))
RECORD(PMaxConfigForm, FIELD(field), FIELD(name), FIELD(comment))
RECORD(PMaxConfigCondition, FIELD(video), FIELD(online_time))
RECORD(PMaxConfigItem, FIELD(id), FIELD(form), FIELD(condition))
RECORD(PMaxHistoryItem, FIELD(id), FIELD(conf_id), FIELD(currency), FIELD(amount), FIELD(create_time), FIELD(state), FIELD(type), FIELD(code))
RECORD(PMaxCreateStatus, FIELD(status), FIELD(type), FIELD(conf_id), FIELD(err))
RECORD(PMaxHistoryQueryCondition, FIELD(id), FIELD(type), FIELD(statue), FIELD(config_id), FIELD(all))
RECORD(PMaxUpdateStatus, FIELD(id), FIELD(type), FIELD(state))
RECORD(AppsFlyerAd, FIELD(type), FIELD(revenue))
RECORD(AppsFlyerPlovintAd, FIELD(id), FIELD(format), FIELD(type), FIELD(action))
RECORD(AppsFlyerOfferWallAd, FIELD(network), FIELD(id), FIELD(currency), FIELD(number))
RECORD(GSpaceOrder, FIELD(productId), FIELD(orderId))

#undef RECORD
#undef FIELD
// clang-format on

template <class Record, class Visitor>
void forEachField(Record& record, Visitor visit)
{
    // The comma fold visits the fields from left to right in row order. Record is deduced as const
    // when writing, hence the std::remove_const_t before the Layout lookup.
    std::apply([&](const auto&... fields) { (visit(fields.first, record.*fields.second), ...); },
               Layout<std::remove_const_t<Record>>::kFields);
}

template <class Type, template <class...> class Template>
constexpr bool kIs = false;
// The parameter pack is needed because std::vector also carries an allocator parameter.
template <template <class...> class Template, class... Parameters>
constexpr bool kIs<Template<Parameters...>, Template> = true;

void require(bool fits, const Value& json)
{
    // The message names the JSON type but not the key: 3.5 for an int reads "a JSON number does
    // not fit its field".
    if (!fits)
        throw std::invalid_argument(std::string("a JSON ") + json.type_name() + " does not fit its field");
}

template <class Integer>
bool isWhole(const Value& json)
{
    // This test has to come first, because is_number_integer() is true for unsigned values too.
    // Read as std::int64_t, 18446744073709551615 would turn into -1 and then pass as an int.
    if (json.is_number_unsigned())
        return std::in_range<Integer>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
}

template <class Type>
bool fits(const Value& json)
{
    if constexpr (std::is_integral_v<Type>)
        return isWhole<Type>(json);
    else if constexpr (std::is_floating_point_v<Type>)
        return isWhole<int>(json) ||
               (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<Type>::max());
    else
        return json.is_string();
}

// Fills the target in place and adds to what is there, so it expects a freshly constructed one. An
// exception can leave it half filled.
template <class Type>
void read(const Value& json, Type& target)
{
    if constexpr (kIs<Type, std::optional>) {
        if (!json.is_null())
            read(json, target.emplace());
    } else if constexpr (kIs<Type, std::vector>) {
        require(json.is_array(), json);
        // Each element gets its slot before it is read. In an SdkList a null then leaves that slot
        // empty, so [{}, null] still gives two entries.
        for (const Value& element : json)
            read(element, target.emplace_back());
    } else if constexpr (std::is_aggregate_v<Type>) {
        require(json.is_object(), json);
        forEachField(target, [&](const char* key, auto& member) {
            if (has(json, key))
                read(field(json, key), member);
        });
    } else {
        // get_to() casts between number kinds without complaint, so 2.9 would become 2 in an int
        // field if this check did not come first.
        require(fits<Type>(json), json);
        json.get_to(target);
    }
}

template <class Type>
Value write(const Type& source)
{
    if constexpr (kIs<Type, std::optional>) {
        // An absent value becomes an explicit null, so its key still appears in the output.
        return source ? write(*source) : Value();
    } else if constexpr (kIs<Type, std::vector>) {
        // Starting from an array makes an empty list come out as [] and not as null.
        Value list = Value::array();
        for (const auto& element : source)
            list.push_back(write(element));
        return list;
    } else if constexpr (std::is_aggregate_v<Type>) {
        Value map;
        forEachField(source, [&](const char* key, const auto& member) { map[key] = write(member); });
        return map;
    } else {
        return source;
    }
}

} // namespace

// For an SdkList the text null gives an empty optional, but for a plain record it throws, since
// only an object fits there.
template <class Record>
Record decodeRecord(std::string_view json)
{
    Record record;
    read(parseJson(json), record);
    return record;
}

template <class Record>
std::string encodeRecord(const Record& record)
{
    return valueJson(write(record));
}

// The template bodies are visible only here, so these instantiations are the complete set that
// other sources can link against. Decoding any other type compiles there and fails at link time.
template SdkList<BillingItemDetails> decodeRecord(std::string_view);
template SdkList<BillingIapUnconsumedItem> decodeRecord(std::string_view);
template SdkList<BillingSubscriptionItem> decodeRecord(std::string_view);
template SdkList<PMaxConfigItem> decodeRecord(std::string_view);
template SdkList<PMaxHistoryItem> decodeRecord(std::string_view);
template SdkList<GSpaceOrder> decodeRecord(std::string_view);
template PMaxHistoryItem decodeRecord(std::string_view);
template PMaxCreateStatus decodeRecord(std::string_view);
template AppsFlyerAd decodeRecord(std::string_view);
template AppsFlyerPlovintAd decodeRecord(std::string_view);
template AppsFlyerOfferWallAd decodeRecord(std::string_view);

template std::string encodeRecord(const SdkList<BillingItemDetails>&);
template std::string encodeRecord(const SdkList<BillingIapUnconsumedItem>&);
template std::string encodeRecord(const SdkList<BillingSubscriptionItem>&);
template std::string encodeRecord(const PMaxHistoryQueryCondition&);
template std::string encodeRecord(const std::vector<PMaxUpdateStatus>&);

} // namespace tumblor
