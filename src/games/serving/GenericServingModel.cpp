/*
 * Turns the configuration dictionary into the plain values of one level and tells beforehand
 * whether a level can be played. init takes the dictionary, reads the flags and loads level 1;
 * loadLevelData then replaces the level's data whenever another level number is asked for. The
 * small lookup helpers read absent or wrongly typed data as null, zero or empty text, so loading
 * reports no errors. unplayable walks the same keys in the raw dictionary, without touching the
 * loaded members, and gives the first reason it finds against the level.
 */
#include "games/serving/GenericServingModel.h"

#include "core/log/qvAssert.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <cstdlib>

namespace ServingGame {

namespace {

using qvzorb::QVArray;
using qvzorb::QVDictionary;
using qvzorb::QVString;

// Null in gives null out, so lookups can be chained from a level that does not exist without a
// test at each step.
QVArray* arrayOf(QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dictionary->objectForKey<QVArray*>(key) : nullptr;
}

QVDictionary* dictionaryOf(QVDictionary* dictionary, const std::string& key) {
    return dictionary != nullptr ? dictionary->objectForKey<QVDictionary*>(key) : nullptr;
}

// The index is a long long so that a level number less one, or a number parsed from text, reaches
// the range check uncut. With 3 entries, 0 to 2 are valid and -1 or 3 give null; an entry that is
// not a dictionary gives null too.
QVDictionary* dictionaryAt(QVArray* array, long long index) {
    if (array == nullptr || index < 0 || index >= static_cast<long long>(array->count())) return nullptr;
    return dynamic_cast<QVDictionary*>(array->objectAtIndex(static_cast<unsigned>(index)));
}

QVArray* arrayAt(QVArray* array, long long index) {
    if (array == nullptr || index < 0 || index >= static_cast<long long>(array->count())) return nullptr;
    return dynamic_cast<QVArray*>(array->objectAtIndex(static_cast<unsigned>(index)));
}

// The array must not be null and the index must be below its count: callers loop under count().
std::string textAt(QVArray* array, unsigned index) {
    auto* text = dynamic_cast<QVString*>(array->objectAtIndex(index));
    return text != nullptr ? text->getString() : std::string();
}

// The plain getters on a missing dictionary read as on a missing key.
int intOf(QVDictionary* dictionary, const char* key) { return dictionary != nullptr ? dictionary->intForKey(key) : 0; }

// Seconds given as decimals, cut towards zero.
int secondsOf(QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? static_cast<int>(dictionary->floatForKey(key)) : 0;
}

std::string stringOf(QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dictionary->stringForKey(key) : std::string();
}

// Levels count from 1 and the array from 0, so level 1 reads entry 0. Level 0 becomes -1, which
// dictionaryAt answers with null. Widening before the subtraction keeps the smallest int from
// overflowing.
QVDictionary* levelOf(QVDictionary* configuration, int level) {
    return dictionaryAt(arrayOf(configuration, "Levels"), static_cast<long long>(level) - 1);
}

// A null type gives a model whose texts are all empty.
CustomerModel customerFrom(QVDictionary* type) {
    CustomerModel customer;
    CustomerTextures& t = customer.textures;
    t.normal = stringOf(type, "normalImage");
    t.angry = stringOf(type, "angryImage");
    t.veryAngry = stringOf(type, "veryAngryImage");
    t.happy = stringOf(type, "happyImage");
    t.eyesOpened = stringOf(type, "eyesOpened");
    t.eyesClosed = stringOf(type, "eyesClosed");
    // Only the two bad moods fall back to the normal picture; the happy and eye pictures may stay
    // empty, and users of the model have to expect that.
    if (t.angry.empty()) t.angry = t.normal;
    if (t.veryAngry.empty()) t.veryAngry = t.normal;
    customer.thankYouSound = stringOf(type, "thankYouSound");
    return customer;
}

} // namespace

GenericServingModel* GenericServingModel::sharedModel() {
    static GenericServingModel* model = new GenericServingModel(); // never destroyed
    return model;
}

// Passing null releases the retained dictionary.
GenericServingModel::~GenericServingModel() { setConfiguration(nullptr); }

// The new dictionary is retained before the old one is released: if the old one held the last
// reference to the new one, the other order would destroy it too early.
void GenericServingModel::setConfiguration(QVDictionary* dictionary) {
    if (dictionary == m_configuration) return;
    if (dictionary != nullptr) dictionary->retain();
    if (m_configuration != nullptr) m_configuration->release();
    m_configuration = dictionary;
}

void GenericServingModel::init(QVDictionary* dictionary) {
    // Level 1 of another dictionary is other data, whatever level was last.
    if (dictionary != m_configuration) m_currentLevel = -1;
    // This must follow the comparison above, since afterwards both pointers are equal and a change
    // of dictionary could no longer be noticed.
    setConfiguration(dictionary);
    m_debug = m_configuration != nullptr && m_configuration->boolForKey("showDebugLayer");
    // Without a configuration the debug layer is off while this flag and the next are on, the same
    // values the members start with.
    m_allowEmptyDressing = m_configuration == nullptr || m_configuration->boolForKey("allowDressingOnEmpty", true);
    m_showDialogOnLevel =
        m_configuration == nullptr || m_configuration->boolForKey("showDialogOnLevelCompletion", true);
    QVArray* levels = arrayOf(m_configuration, "Levels");
    m_numOfLevels = levels != nullptr ? static_cast<int>(levels->count()) : 0;
    loadLevelData(1);
}

// The level number alone decides whether anything is read. The containers are cleared first
// because the loops below append to them; the plain values are simply overwritten. A level that
// does not exist leaves zeros and empty lists.
bool GenericServingModel::loadLevelData(int level) {
    if (level == m_currentLevel) return true;
    m_customerTypes.clear();
    m_requests.clear();
    m_makerConfiguration.clear();

    QVDictionary* data = levelOf(m_configuration, level);
    m_maxCustomersAtOnce = intOf(data, "maxCustomersAtOnce");
    m_minTimeForNewCustomer = secondsOf(data, "minTimeForNewCustomer");
    m_maxTimeForNewCustomer = secondsOf(data, "maxTimeForNewCustomer");
    m_minTimeForNoCustomers = secondsOf(data, "minTimeForNoCustomers");
    m_maxTimeForNoCustomers = secondsOf(data, "maxTimeForNoCustomers");
    m_minTimeForCustomerLeaving = secondsOf(data, "minTimeForCustomerLeaving");
    m_maxTimeForCustomerLeaving = secondsOf(data, "maxTimeForCustomerLeaving");
    m_backgroundImage = stringOf(data, "backgroundImage");
    m_moneyGoal = intOf(data, "moneyGoal");
    m_levelTime = intOf(data, "levelTime");

    // "Customers" occurs twice: at the top it lists the customer types, in a level it lists
    // indexes into them, written as text. "2" picks the third type. An index out of range still
    // adds a blank model, so positions here match the level's list.
    QVArray* customers = arrayOf(m_configuration, "Customers");
    if (QVArray* chosen = arrayOf(data, "Customers")) {
        for (unsigned i = 0; i < chosen->count(); ++i)
            m_customerTypes.push_back(customerFrom(dictionaryAt(customers, std::atoll(textAt(chosen, i).c_str()))));
    }

    // "Requests" also has two meanings: at the top an array of item lists, in a level the
    // dictionaries that pick one by "requestIndex" and give its quantity.
    QVArray* templates = arrayOf(m_configuration, "Requests");
    QVDictionary* worths = dictionaryOf(m_configuration, "Ingridients");
    QVDictionary* slots = dictionaryOf(m_configuration, "RequestItemTypes");
    if (QVArray* orders = arrayOf(data, "Requests")) {
        for (unsigned i = 0; i < orders->count(); ++i) {
            auto* order = dynamic_cast<QVDictionary*>(orders->objectAtIndex(i));
            Request request;
            QVArray* items = arrayAt(templates, intOf(order, "requestIndex"));
            for (unsigned j = 0; items != nullptr && j < items->count(); ++j) {
                auto* entry = dynamic_cast<QVDictionary*>(items->objectAtIndex(j));
                RequestItem item;
                item.itemType = stringOf(entry, "type");
                item.image = stringOf(entry, "image");
                // The slot belongs to the item type, not to the single item, and is 0 for a type
                // that is not listed.
                item.position = intOf(dictionaryOf(slots, item.itemType), "position");
                if (QVArray* names = arrayOf(entry, "Ingridients")) {
                    for (unsigned k = 0; k < names->count(); ++k) {
                        const std::string name = textAt(names, k);
                        // The worth is looked up by name in the shared "Ingridients" table; a name
                        // not found there is worth 0.
                        item.ingredients.push_back({name, intOf(dictionaryOf(worths, name), "value")});
                    }
                }
                request[item.itemType] = item; // a later item of a type replaces the earlier
            }
            // Pushed even when its item list was not found, so that an index for getRequest equals
            // the position in the level's "Requests".
            m_requests.emplace_back(std::move(request), intOf(order, "requestQuantity"));
        }
    }

    // Settings are kept as text. A value that is not a string keeps its key with empty text.
    if (QVDictionary* maker = dictionaryOf(data, "makerSpecificConfig")) {
        for (const qvzorb::QVDictElement& element : maker->elements()) {
            auto* value = dynamic_cast<QVString*>(element.getObject());
            m_makerConfiguration[element.getStrKey()] = value != nullptr ? value->getString() : std::string();
        }
    }
    // Recorded even when the level had no data, so asking for the same number again returns at
    // once.
    m_currentLevel = level;
    return true;
}

// The checks run in a fixed order and stop at the first failure. Since they read the dictionary
// and not the loaded members, a level can be checked before it is loaded.
std::string GenericServingModel::unplayable(int level) const {
    QVArray* levels = arrayOf(m_configuration, "Levels");
    if (levels == nullptr) return "no \"Levels\"";
    QVDictionary* data = levelOf(m_configuration, level);
    if (data == nullptr) return "no level " + std::to_string(level) + " in \"Levels\"";
    // The message spells out the 3 of kPlaces, so both have to change together.
    const int atOnce = data->intForKey("maxCustomersAtOnce");
    if (atOnce < 1 || atOnce > kPlaces) return "\"maxCustomersAtOnce\" outside 1 to 3";

    QVArray* customers = arrayOf(m_configuration, "Customers");
    QVArray* chosen = arrayOf(data, "Customers");
    // Entries are counted, not distinct types. A level for three customers at once needs three
    // entries or more.
    const unsigned types = chosen != nullptr ? chosen->count() : 0;
    if (types < static_cast<unsigned>(atOnce)) return "fewer customer types than \"maxCustomersAtOnce\"";
    for (unsigned i = 0; i < types; ++i) {
        // The same lookup as in loadLevelData, so a level that passes here gets no blank customer
        // model.
        if (dictionaryAt(customers, std::atoll(textAt(chosen, i).c_str())) == nullptr)
            return "customer \"" + textAt(chosen, i) + "\" names no customer type";
    }

    QVArray* templates = arrayOf(m_configuration, "Requests");
    QVDictionary* worths = dictionaryOf(m_configuration, "Ingridients");
    QVDictionary* slots = dictionaryOf(m_configuration, "RequestItemTypes");
    QVArray* orders = arrayOf(data, "Requests");
    // Summed in a long long, so large int quantities cannot overflow before the upper limit is
    // tested. A level without "Requests" leaves 0 here and is refused below.
    long long bag = 0;
    for (unsigned i = 0; orders != nullptr && i < orders->count(); ++i) {
        auto* order = dynamic_cast<QVDictionary*>(orders->objectAtIndex(i));
        QVArray* items = arrayAt(templates, intOf(order, "requestIndex"));
        if (items == nullptr) return "request " + std::to_string(i) + " names no order in \"Requests\"";
        for (unsigned j = 0; j < items->count(); ++j) {
            auto* entry = dynamic_cast<QVDictionary*>(items->objectAtIndex(j));
            if (entry == nullptr) return "an order item that is not a dictionary";
            if (dictionaryOf(slots, stringOf(entry, "type")) == nullptr)
                return "item type \"" + stringOf(entry, "type") + "\" not in \"RequestItemTypes\"";
            QVArray* names = arrayOf(entry, "Ingridients");
            for (unsigned k = 0; names != nullptr && k < names->count(); ++k) {
                if (dictionaryOf(worths, textAt(names, k)) == nullptr)
                    return "ingredient \"" + textAt(names, k) + "\" not in \"Ingridients\"";
            }
        }
        const int quantity = intOf(order, "requestQuantity");
        // Tested before adding, since a negative quantity could hide behind the others: 5 and -3
        // would sum to an acceptable 2.
        if (quantity < 0) return "a negative \"requestQuantity\"";
        bag += quantity;
    }
    // Both limits are inclusive: a sum of exactly 1 or exactly kMostOrdersInBag passes.
    if (bag < 1) return "the quantities of the level's requests sum below 1";
    if (bag > kMostOrdersInBag) return "the quantities of the level's requests sum too high";

    const std::pair<const char*, const char*> ranges[] = {{"minTimeForNewCustomer", "maxTimeForNewCustomer"},
                                                          {"minTimeForNoCustomers", "maxTimeForNoCustomers"},
                                                          {"minTimeForCustomerLeaving", "maxTimeForCustomerLeaving"}};
    for (const auto& [low, high] : ranges) {
        const float from = data->floatForKey(low);
        const float to = data->floatForKey(high);
        // The comparisons are written negated so that a NaN, for which every comparison is false,
        // is refused as well.
        if (!(from >= 0) || !(to < 1e6f)) return std::string("\"") + low + "\" or \"" + high + "\" out of range";
        // Compared as whole seconds, the way loadLevelData keeps them: 2.9 and 2.1 both become 2
        // and pass, 3.0 and 2.9 become 3 and 2 and do not.
        if (static_cast<int>(from) > static_cast<int>(to)) return std::string("\"") + low + "\" above \"" + high + "\"";
    }
    // The view divides by the goal to fill its money bar, so zero must not get through.
    if (data->intForKey("moneyGoal") < 1) return "\"moneyGoal\" below 1";
    if (data->intForKey("levelTime") < 1) return "\"levelTime\" below 1";
    return {};
}

CustomerModel GenericServingModel::getCustomerModel(int index) const {
    if (index < 0 || index >= static_cast<int>(m_customerTypes.size()))
        NQS::qv_assert(__FILE__, __LINE__, "customer type index");
    return m_customerTypes[static_cast<std::size_t>(index)];
}

Request GenericServingModel::getRequest(int index) const {
    // The index follows the order of the level's "Requests". The quantity is not part of the
    // result; getRequests gives both.
    if (index < 0 || index >= static_cast<int>(m_requests.size())) NQS::qv_assert(__FILE__, __LINE__, "request index");
    return m_requests[static_cast<std::size_t>(index)].first;
}

} // namespace ServingGame
