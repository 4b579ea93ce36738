// How many times in a row the same tool or toy has been used: the length of
// the current run, which scales a repeated use's influence down. Memory only;
// a use of any other id starts a new run at 1.
#pragma once

#include <string>

class RepeatedUse {
public:
    // Counts one use of id (compared byte for byte).
    void record(const std::string& id) {
        if (id == m_lastId) {
            ++m_count;
        } else {
            m_lastId = id;
            m_count = 1;
        }
    }
    // Uses in the current run; 0 before the first.
    int count() const { return m_count; }

private:
    std::string m_lastId;
    int m_count = 0;
};
