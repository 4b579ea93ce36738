// The events of the tool and treatment machines. They carry no data: the
// type of an event is its meaning. Only the machines' sources include this;
// everyone else drives a machine through its facade.
#pragma once

#include <boost/statechart/event.hpp>

namespace DoctorGame {

namespace sc = boost::statechart;

// Tool interaction ------------------------------------------------------------
// The tool was touched or moved.
struct EvDrag : sc::event<EvDrag> {};
// The finger left the tool.
struct EvRelease : sc::event<EvRelease> {};
// Internal to the extraction machine: a transient state hands over.
struct EvRestart : sc::event<EvRestart> {};

// Tray ----------------------------------------------------------------------------
// The tray is asked to come in.
struct EvEnter : sc::event<EvEnter> {};
// The tray's entering animation has finished.
struct EvEntered : sc::event<EvEntered> {};
// The tray is asked to go out.
struct EvExit : sc::event<EvExit> {};
// The tray's exiting animation has finished.
struct EvExited : sc::event<EvExited> {};

// Skin rash (besides EvDrag and EvRelease of the ointment) -------------------------
struct EvRub : sc::event<EvRub> {};
struct EvAbort : sc::event<EvAbort> {};

// Wounds ----------------------------------------------------------------------------
struct EvAntisepticDrag : sc::event<EvAntisepticDrag> {};
struct EvAnticepticRelease : sc::event<EvAnticepticRelease> {};
struct EvAntisepticRub : sc::event<EvAntisepticRub> {};
struct EvDisinfectionAbort : sc::event<EvDisinfectionAbort> {};
struct EvBandageDrag : sc::event<EvBandageDrag> {};
struct EvBandageRelease : sc::event<EvBandageRelease> {};

// Bruises --------------------------------------------------------------------------
struct EvMoveFreshBandAid : sc::event<EvMoveFreshBandAid> {};
struct EvReleaseFreshBandAid : sc::event<EvReleaseFreshBandAid> {};
struct EvMoveUsedBandAid : sc::event<EvMoveUsedBandAid> {};
struct EvReleaseUsedBandAid : sc::event<EvReleaseUsedBandAid> {};

// Fracture -------------------------------------------------------------------------
struct EvXrayMoved : sc::event<EvXrayMoved> {};
struct EvXrayDropped : sc::event<EvXrayDropped> {};
struct EvCastMoved : sc::event<EvCastMoved> {};
struct EvCastDropped : sc::event<EvCastDropped> {};
struct EvCancelCast : sc::event<EvCancelCast> {};

} // namespace DoctorGame
