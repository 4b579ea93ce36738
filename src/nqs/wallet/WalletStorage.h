// Wallet quantities in the key/value store: the wallet type is the key (the
// store adds its process-wide prefix), the quantity its decimal text.
#pragma once

#include "nqs/jni/KeyValueStorage.h"
#include "nqs/wallet/Wallet.h"

namespace NQS {

class WalletStorage : public IWalletStorage {
public:
    // -1 when nothing is stored; otherwise the text's leading integer (an
    // optional sign and digits; 0 when there are none).
    int readKey(const std::string& key) override;
    void saveKey(const std::string& key, int value) override;
    bool tryReadKey(const std::string& key, int& value) override;

private:
    KeyValueStorage m_storage;
};

} // namespace NQS
