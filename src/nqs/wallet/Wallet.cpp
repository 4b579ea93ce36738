/*
 * Keeps a wallet's quantity in memory and in step with its stored copy. The constructor loads the
 * stored number or seeds the store; increment and decrement clamp the new sum, keep it, then save
 * it. The store is read only at construction, so getQuantity answers from memory and does not see
 * a value written to the store by other means later.
 */
#include "nqs/wallet/Wallet.h"

#include "core/log/qvLog.h"

#include <climits>

namespace NQS {

namespace {

// quantity + delta, held at the ends of int's range instead of wrapping.
int saturatedAdd(int quantity, long long delta) {
    // Widened first, so the sum itself cannot overflow: 2147483647 + 5 is 2147483652 here and
    // comes back as 2147483647.
    long long sum = static_cast<long long>(quantity) + delta;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

} // namespace

bool IWalletStorage::tryReadKey(const std::string& key, int& value) {
    const int stored = readKey(key);
    if (stored == -1) return false;
    value = stored;
    return true;
}

Wallet::Wallet(const std::string& type, int initialValue, IWalletStorage& storage)
    : m_quantity(initialValue), m_type(type), m_storage(storage) {
    // The store's presence answer, not a sentinel: a stored -1 is a real
    // quantity (wallets may go negative) and must not be reset.
    if (!m_storage.tryReadKey(m_type, m_quantity)) {
        m_quantity = initialValue;
        m_storage.saveKey(m_type, initialValue);
    }
    qvLog(QvLogLevel::Debug, "QV", "Wallet::Wallet wallet:%s read quantity: %d", m_type.c_str(), m_quantity);
}

int Wallet::increment(int amount) {
    qvLog(QvLogLevel::Debug, "QV", "Wallet::increment wallet:%s quantity before: %d", m_type.c_str(), m_quantity);
    m_quantity = saturatedAdd(m_quantity, amount);
    m_storage.saveKey(m_type, m_quantity);
    qvLog(QvLogLevel::Debug, "QV", "Wallet::increment wallet:%s quantity after: %d", m_type.c_str(), m_quantity);
    return m_quantity;
}

int Wallet::decrement(int amount) {
    qvLog(QvLogLevel::Debug, "QV", "Wallet::decrement wallet:%s quantity before: %d", m_type.c_str(), m_quantity);
    // Widened before negating, because -INT_MIN does not fit an int: from 0, an amount of INT_MIN
    // gives 2147483648, held at INT_MAX.
    m_quantity = saturatedAdd(m_quantity, -static_cast<long long>(amount));
    m_storage.saveKey(m_type, m_quantity);
    qvLog(QvLogLevel::Debug, "QV", "Wallet::decrement wallet:%s quantity after: %d", m_type.c_str(), m_quantity);
    return m_quantity;
}

int Wallet::getQuantity() const {
    qvLog(QvLogLevel::Debug, "QV", "Wallet::getValue from wallet:%s return: %d", m_type.c_str(), m_quantity);
    return m_quantity;
}

} // namespace NQS
