/*
 * Turns a property list into products, conversion rates and initial quantities, then applies
 * purchases, conversions and plain changes to wallets made on demand. The list is read once, in
 * the constructor. The methods here reach a wallet through getWallet, so one type has one Wallet
 * and one in-memory quantity per manager. An initial quantity counts only when a wallet is first
 * made and the storage holds nothing for its type.
 */
#include "nqs/wallet/WalletManager.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/wallet/WalletStorage.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace NQS {

namespace {

// A null dict or an entry that is not a dictionary gives null, so lookups can be chained without a
// check at each level: a conversion element of the wrong kind ends as a null source and is
// skipped.
const engine::Dictionary* dictionaryAt(const engine::Dictionary* dict, const std::string& key) {
    return dict != nullptr ? dynamic_cast<const engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}

const engine::String* textAt(const engine::Dictionary* dict, const std::string& key) {
    return dict != nullptr ? dict->valueForKey(key) : nullptr;
}

// {"type": text, "quantity": int}; false when either is missing or not a scalar.
bool readTypeAndQuantity(const engine::Dictionary* dict, std::string& type, int& quantity) {
    const engine::String* typeText = textAt(dict, "type");
    const engine::String* quantityText = textAt(dict, "quantity");
    if (typeText == nullptr || quantityText == nullptr) {
        return false;
    }
    // Written only after both entries are found, so a false return leaves type and quantity as
    // they were.
    type = typeText->text();
    quantity = quantityText->intValue();
    return true;
}

} // namespace

std::string WalletManager::m_walletConfigFile = "Wallet.plist";

void WalletManager::setWalletConfigFile(const std::string& path) { m_walletConfigFile = path; }

namespace {
// Never destroyed at exit: Java threads may still reach it while the process ends.
WalletManager* g_instance = nullptr;

const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::WalletManager", [] { WalletManager::resetForTests(); });
} // namespace

WalletManager* WalletManager::instance() {
    if (g_instance == nullptr) {
        g_instance = new WalletManager(std::make_unique<WalletStorage>(), m_walletConfigFile);
    }
    return g_instance;
}

void WalletManager::resetForTests() {
    // Also frees the storage when the manager owns it; deleting null does nothing, so a reset
    // before the first instance() is fine.
    delete g_instance;
    g_instance = nullptr;
    m_walletConfigFile = "Wallet.plist";
}

// m_ownStorage stays null here, so the caller's storage is used but not deleted.
WalletManager::WalletManager(IWalletStorage& storage, const std::string& path) : m_storage(storage) {
    readConfiguration(path);
}

// m_ownStorage must stay declared before m_storage: members are initialised in declaration order,
// and the reference is bound to what the pointer already owns.
WalletManager::WalletManager(std::unique_ptr<IWalletStorage> ownStorage, const std::string& path)
    : m_ownStorage(std::move(ownStorage)), m_storage(*m_ownStorage) {
    readConfiguration(path);
}

void WalletManager::readConfiguration(const std::string& path) {
    const engine::Dictionary* root = engine::Dictionary::createWithContentsOfFile(path);
    if (root == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "WalletManager::WalletManager cannot read the wallet configuration file %s",
              path.c_str());
        return;
    }
    const engine::Dictionary* products = dictionaryAt(root, "products");
    if (products == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "WalletManager::WalletManager no products dictionary in %s", path.c_str());
        // Ends the whole read, so without a products dictionary the conversions and initial values
        // are not taken either.
        return;
    }
    for (const auto& entry : products->entries()) {
        std::string type;
        int quantity = 0;
        // An entry that is not a dictionary becomes null in the cast and fails like one with a
        // missing field; only that product is dropped.
        if (!readTypeAndQuantity(dynamic_cast<const engine::Dictionary*>(entry.second), type, quantity)) {
            qvLog(QvLogLevel::Error, "QV",
                  "WalletManager::WalletManager product %s skipped: it needs a type and a quantity",
                  entry.first.c_str());
            continue;
        }
        m_products[entry.first] = {type, quantity};
        qvLog(QvLogLevel::Debug, "QV", "WalletManager::WalletManager add product %s, type: %s, quantity: %d",
              entry.first.c_str(), type.c_str(), quantity);
    }

    if (const auto* conversions = dynamic_cast<const engine::Array*>(root->objectForKey("conversions"))) {
        for (const engine::Object* element : *conversions) {
            const auto* conversion = dynamic_cast<const engine::Dictionary*>(element);
            TConversionRate rate;
            // The quantities in rate have no value until these calls fill them, so it may be
            // stored only when both succeed. A failed source skips reading the target.
            if (!readTypeAndQuantity(dictionaryAt(conversion, "source"), rate.sourceType, rate.sourceQuantity) ||
                !readTypeAndQuantity(dictionaryAt(conversion, "target"), rate.targetType, rate.targetQuantity)) {
                qvLog(QvLogLevel::Error, "QV",
                      "WalletManager::WalletManager conversion skipped: it needs a source and a target, each "
                      "with a type and a quantity");
                continue;
            }
            // Kept in file order because convert takes the first match: of two rates for 100 of
            // one type into the same target, the later is not reached.
            m_conversionRates.push_back(rate);
            qvLog(QvLogLevel::Debug, "QV",
                  "WalletManager::WalletManager add conversion rate from type: %s, quantity: %d, to type: %s, "
                  "quantity: %d",
                  rate.sourceType.c_str(), rate.sourceQuantity, rate.targetType.c_str(), rate.targetQuantity);
        }
    }

    if (const engine::Dictionary* values = dictionaryAt(root, "values")) {
        for (const auto& entry : values->entries()) {
            const auto* value = dynamic_cast<const engine::String*>(entry.second);
            if (value == nullptr) {
                qvLog(QvLogLevel::Error, "QV", "WalletManager::WalletManager init value of %s skipped: not a number",
                      entry.first.c_str());
                continue;
            }
            m_initialValues[entry.first] = value->intValue();
            qvLog(QvLogLevel::Debug, "QV", "WalletManager::WalletManager product %s, init value: %d",
                  entry.first.c_str(), value->intValue());
        }
    }
}

Wallet& WalletManager::getWallet(const std::string& type) {
    qvLog(QvLogLevel::Debug, "QV", "WalletManager::getWallet: %s", type.c_str());
    auto itr = m_wallets.find(type);
    if (itr != m_wallets.end()) {
        qvLog(QvLogLevel::Debug, "QV", "WalletManager::getWallet existing wallet: %s", type.c_str());
        return itr->second;
    }
    auto initial = m_initialValues.find(type);
    int initialValue = initial != m_initialValues.end() ? initial->second : 0;
    // Constructing the Wallet reads the storage and, for a type not stored yet, writes the initial
    // value, so even a plain quantity query can write. Map nodes do not move, which keeps earlier
    // references valid as wallets are added.
    Wallet& wallet = m_wallets.emplace(type, Wallet(type, initialValue, m_storage)).first->second;
    qvLog(QvLogLevel::Debug, "QV", "WalletManager::getWallet new wallet: %s", type.c_str());
    return wallet;
}

int WalletManager::getWalletQuantity(const std::string& type) { return getWallet(type).getQuantity(); }

int WalletManager::incrementWallet(const std::string& type, int amount) { return getWallet(type).increment(amount); }

int WalletManager::decrementWallet(const std::string& type, int amount) { return getWallet(type).decrement(amount); }

bool WalletManager::convert(const std::string& sourceType, int amount, const std::string& targetType) {
    const TConversionRate* rate = nullptr;
    for (const TConversionRate& candidate : m_conversionRates) {
        // The amount must equal the rate's source quantity; multiples are not worked out. With a
        // single rate of 100 into 5, a request for 100 matches and one for 200 fails.
        if (candidate.sourceType == sourceType && candidate.sourceQuantity == amount &&
            candidate.targetType == targetType) {
            rate = &candidate;
            break;
        }
    }
    if (rate == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "WalletManager::convert failed, converting: %d  %s to %s, is not configured",
              amount, sourceType.c_str(), targetType.c_str());
        return false;
    }
    // This reference is still held when getWallet(targetType) below may insert another wallet,
    // which relies on the map keeping its elements in place.
    Wallet& source = getWallet(sourceType);
    int available = source.getQuantity();
    // Both the rate and the balance are checked before either wallet changes, so a refusal needs
    // no undoing.
    if (available < amount) {
        qvLog(QvLogLevel::Debug, "QV",
              "WalletManager::convert failed, request to convert %d, but only %d of %s available", amount, available,
              sourceType.c_str());
        return false;
    }
    // For a rate of 100 into 5, a source holding 250 drops to 150 and the target gains 5. Each
    // call saves its own wallet, source first.
    source.decrement(amount);
    getWallet(targetType).increment(rate->targetQuantity);
    qvLog(QvLogLevel::Debug, "QV", "WalletManager::convert %d of %s to %d of %s", amount, sourceType.c_str(),
          rate->targetQuantity, targetType.c_str());
    return true;
}

void WalletManager::newPurchase(const char* productId) {
    // A std::string must not be built from a null pointer, so null becomes an empty id and is
    // looked up like any other.
    std::string id = productId != nullptr ? productId : "";
    qvLog(QvLogLevel::Debug, "QV", "WalletManager::newPurchase product: %s", id.c_str());
    auto itr = m_products.find(id);
    if (itr == m_products.end()) {
        return;
    }
    qvLog(QvLogLevel::Debug, "QV", "WalletManager::newPurchase increment %d to wallet: %s", itr->second.second,
          itr->second.first.c_str());
    // The product names a wallet type, not a wallet, so the first purchase of a type creates its
    // wallet from the stored or initial quantity and then adds to it.
    incrementWallet(itr->second.first, itr->second.second);
}

} // namespace NQS
