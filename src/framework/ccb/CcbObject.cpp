/*
 * Keeps an owner's handlers and outlets by name and answers the layout reader's lookups. Each
 * lookup first checks that the target is this owner, then searches for the exact name, so nodes
 * aimed at another owner get null or false.
 */
#include "framework/ccb/CcbObject.h"
#include "framework/ccb/NodeCast.h"

void CcbObject::addMenuHandler(const std::string& name, MenuHandler handler) {
    // emplace does not overwrite: on a duplicate name the first handler stays in the table and the
    // assertion reports the second.
    if (!m_menuHandlers.emplace(name, handler).second) NQS::qv_assert(__FILE__, __LINE__, "inserted");
}

void CcbObject::addControlHandler(const std::string& name, ControlHandler handler) {
    if (!m_controlHandlers.emplace(name, handler).second) NQS::qv_assert(__FILE__, __LINE__, "inserted");
}

CcbObject::MenuHandler CcbObject::onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) {
    if (selectorName == nullptr) NQS::qv_assert(__FILE__, __LINE__, "pSelectorName");
    if (!isThis(target)) return nullptr;
    auto found = m_menuHandlers.find(selectorName);
    return found == m_menuHandlers.end() ? nullptr : found->second;
}

CcbObject::ControlHandler CcbObject::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) {
    if (selectorName == nullptr) NQS::qv_assert(__FILE__, __LINE__, "pSelectorName");
    if (!isThis(target)) return nullptr;
    auto found = m_controlHandlers.find(selectorName);
    return found == m_controlHandlers.end() ? nullptr : found->second;
}

bool CcbObject::onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) {
    if (memberVariableName == nullptr) NQS::qv_assert(__FILE__, __LINE__, "pMemberVariableName");
    if (node == nullptr) NQS::qv_assert(__FILE__, __LINE__, "pNode");
    if (!isThis(target)) return false;
    auto found = m_outlets.find(memberVariableName);
    if (found == m_outlets.end()) return false;
    // The container knows the member's real type and stores null on a mismatch, so true means the
    // name was found, not that the member now holds a node.
    found->second->safeAssign(node);
    return true;
}

bool CcbObject::isThis(const engine::Object* object) const {
    // The target arrives as an engine::Object, so it is converted to its CcbObject part before the
    // addresses are compared. A target without that part cannot match.
    return object != nullptr && nodecast::cast<const CcbObject>(object) == this;
}
