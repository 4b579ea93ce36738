// The layout class names every screen controller registers before it reads
// a layout: a data contract with the layout files. One ordered list
// (LayoutClasses.cpp): the framework's own classes in their order, then the
// pet screens' classes. Each framework class is one line there; the pet
// screens, which sit above the framework, plug their registrations in
// through the two hooks below before the first screen opens.
//
// The list names every class, so it sits above every framework folder; the
// controller, in the framework's base, reaches registerAll through
// ScreenSeams::registerLayoutClasses, which this list fills when the library
// loads.
#pragma once

#include <engine/layout/NodeLoaderLibrary.h>

#include <functional>
#include <string>
#include <vector>

namespace LayoutClasses {

using Registration = std::function<void(engine::NodeLoaderLibrary*)>;

// Registers every class of the list into library, in order. A missing
// library ends the program ("library").
void registerAll(engine::NodeLoaderLibrary* library);

// The names registerAll registers, in order (for tests and diagnostics).
std::vector<std::string> registeredNames();

// The pet screens' gift box ("GiftNode"), registered in its place in the
// list; nothing is registered there until it is set.
void setGiftNodeRegistration(Registration registration, std::string name = "GiftNode");
// The pet screens' tool classes (their five registration functions, which
// also register "NQProgressBar"), registered after the framework's classes.
// Until they are set the framework registers "NQProgressBar" there itself.
void setToolClassRegistration(Registration registration, std::vector<std::string> names);

// The hooks back to how the library's load left them (what the pet screens'
// sources set when the library loaded), never emptied. Tests.
void resetForTests();

} // namespace LayoutClasses
