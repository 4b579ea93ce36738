// Wallets: quantities of named currency types (coins, gems...) that survive
// restarts. Each wallet is stored under its type as decimal text; every
// change is written through at once.
#pragma once

#include <string>

namespace NQS {

class IWalletStorage {
public:
    virtual ~IWalletStorage() = default;
    // The stored quantity; -1 when nothing is stored.
    virtual int readKey(const std::string& key) = 0;
    virtual void saveKey(const std::string& key, int value) = 0;
    // As readKey, but tells a stored -1 from a missing key: false, with
    // value untouched, when nothing is stored. The default has only
    // readKey's answer and so takes a -1 for nothing stored; a storage that
    // knows better (WalletStorage) overrides it.
    virtual bool tryReadKey(const std::string& key, int& value);
};

class Wallet {
public:
    // Reads the stored quantity; when nothing is stored, starts from
    // initialValue and stores it at once. storage must outlive the wallet.
    Wallet(const std::string& type, int initialValue, IWalletStorage& storage);

    // Both return the new quantity; there is no lower bound.
    int increment(int amount);
    int decrement(int amount);
    int getQuantity() const;
    const std::string& getType() const { return m_type; }

private:
    int m_quantity;
    std::string m_type; // also the storage key
    IWalletStorage& m_storage;
};

} // namespace NQS
