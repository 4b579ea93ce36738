/*
 * Converts between int quantities and the text held by the key/value store. readKey goes through
 * tryReadKey, so both parse alike.
 */
#include "nqs/wallet/WalletStorage.h"

#include "core/log/qvLog.h"

#include <climits>
#include <cstdlib>

namespace NQS {

int WalletStorage::readKey(const std::string& key) {
    // Preset because tryReadKey leaves value untouched when the key is missing.
    int value = -1;
    tryReadKey(key, value);
    return value;
}

bool WalletStorage::tryReadKey(const std::string& key, int& value) {
    std::string text;
    if (!m_storage.readKeyValue(key, text)) {
        qvLog(QvLogLevel::Debug, "QV", "WalletStorage::readKey failed! key:%s", key.c_str());
        return false;
    }
    qvLog(QvLogLevel::Debug, "QV", "WalletStorage::readKey key:%s value: %s", key.c_str(), text.c_str());
    // strtol rather than atoi: text beyond int's range clamps instead of
    // being undefined.
    long parsed = std::strtol(text.c_str(), nullptr, 10);
    // The text 3000000000 gives 2147483647; where long is no wider than int, strtol has already
    // clamped it.
    value = parsed > INT_MAX ? INT_MAX : (parsed < INT_MIN ? INT_MIN : static_cast<int>(parsed));
    return true;
}

void WalletStorage::saveKey(const std::string& key, int value) {
    qvLog(QvLogLevel::Debug, "QV", "WalletStorage::saveKey key:%s value: %d", key.c_str(), value);
    m_storage.writeKeyValue(key, std::to_string(value));
}

} // namespace NQS
