// Live agents: start, stop, list and revive them; save, download and clear
// their psyche; the Spine supervisor; communal updates, pulses, signoff and
// forks; the picker spec.

#include "vesk/cli/live.h"

#include "cli/grammar.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"

namespace vesk::cli::grammar {

using argparse::Arg;
using argparse::ArgGroup;
using argparse::Command;
using argparse::ValueType;

namespace {

constexpr Arg kStartArgs[] = {
    Arg::positional("id").required(),
    Arg::option("period").type(ValueType::kU64),
};

constexpr Arg kStopArgs[] = {
    Arg::positional("id"),
    Arg::flag("all"),
};

constexpr Arg kCommuneArgs[] = {
    Arg::positional("self_id"),
};

constexpr Arg kPulseWaitArgs[] = {
    Arg::positional("seconds").type(ValueType::kU64).required(),
};

constexpr Arg kContextSaveArgs[] = {
    Arg::positional("self_id").required(),
    Arg::positional("summary").list(),
};

constexpr Arg kPsycheDownloadArgs[] = {
    Arg::positional("self_id"),
};

constexpr Arg kClearPsycheArgs[] = {
    Arg::positional("self_id"),
};

constexpr Arg kReviveArgs[] = {
    Arg::positional("id").required(),
    Arg::option("period").type(ValueType::kU64),
};

constexpr Arg kBootSpineArgs[] = {
    Arg::positional("id").required(),
};

constexpr Arg kSignoffArgs[] = {
    Arg::positional("id").required(),
    Arg::positional("has_psyche"),
    Arg::option("message").short_name('m').help(
        "Optional final commune message bundled with signoff"),
};

constexpr Arg kAmendSignoffArgs[] = {
    Arg::positional("self_id").required(),
    Arg::positional("message").list(),
};

constexpr Arg kForkArgs[] = {
    Arg::positional("src").required().help(
        "Source agent ID \u2014 must have an existing context file in psyches/tracked/"),
    Arg::positional("new_id").required().help(
        "New agent ID \u2014 must not already have an veskery perch"),
    Arg::option("period").type(ValueType::kU64),
};

constexpr Arg kPickSpecArgs[] = {
    Arg::option("resolve").help(
        "Resolve a user-typed agent name against project + veskery state. When set, output "
        "kind is \"resolve\" instead of auto/pick/prompt-new"),
};

constexpr Command kLiveStart = Command("start")
                                   .about("Start a live agent")
                                   .group(ArgGroup("Start").all_args())
                                   .args(kStartArgs);

constexpr Command kLiveStop = Command("stop")
                                  .about("Stop a live agent or all live agents")
                                  .group(ArgGroup("Stop").all_args())
                                  .args(kStopArgs);

constexpr Command kLiveList = Command("list").about("List live agents");

constexpr Command kLiveCommune =
    Command("commune")
        .about("Send a communal update (reads message body from stdin)")
        .group(ArgGroup("Commune").all_args())
        .args(kCommuneArgs);

constexpr Command kLivePulseWait = Command("pulse-wait")
                                       .about("Wait for a pulse")
                                       .group(ArgGroup("PulseWait").all_args())
                                       .args(kPulseWaitArgs);

constexpr Command kLiveListPsyches = Command("list-psyches").about("List psyche processes");

constexpr Command kLiveContextSave = Command("context-save")
                                         .about("Save context for a live agent")
                                         .group(ArgGroup("ContextSave").all_args())
                                         .args(kContextSaveArgs);

constexpr Command kLivePsycheDownload = Command("psyche-download")
                                            .about("Download psyche state")
                                            .group(ArgGroup("PsycheDownload").all_args())
                                            .args(kPsycheDownloadArgs);

constexpr Command kLiveClearPsyche = Command("clear-psyche")
                                         .about("Clear psyche state")
                                         .group(ArgGroup("ClearPsyche").all_args())
                                         .args(kClearPsycheArgs);

constexpr Command kLiveRevive = Command("revive")
                                    .about("Revive a live agent")
                                    .group(ArgGroup("Revive").all_args())
                                    .args(kReviveArgs);

constexpr Command kLiveBootSpine = Command("boot-spine")
                                       .about("Start the Spine supervisor")
                                       .group(ArgGroup("BootSpine").all_args())
                                       .args(kBootSpineArgs);

constexpr Command kLiveSignoff = Command("signoff")
                                     .about("Graceful signoff with INIT_SIGNOFF")
                                     .group(ArgGroup("Signoff").all_args())
                                     .args(kSignoffArgs);

constexpr Command kLiveAmendSignoff =
    Command("amend-signoff")
        .about("Amend Psyche context after signoff with additional notes")
        .group(ArgGroup("AmendSignoff").all_args())
        .args(kAmendSignoffArgs);

// The curly braces are literal text.
constexpr Command kLiveFork =
    Command("fork")
        .about(
            "Fork an existing live agent's psyche state to a new ID and start it. Copies "
            "{src}.md and {src}-memformat.xml from psyche_dir, then runs `live start "
            "<new_id>`. Both ids are validated against id_validate regex")
        .group(ArgGroup("Fork").all_args())
        .args(kForkArgs);

constexpr Command kLivePickSpec =
    Command("pick-spec")
        .about(
            "Build an AskUserQuestion-ready JSON spec for /qvr:live no-arg picker. Without "
            "--resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo "
            "history. With --resolve <name>, emits a `resolve` spec describing cross-repo "
            "collision state for that name")
        .group(ArgGroup("PickSpec").all_args())
        .args(kPickSpecArgs);

}  // namespace

constinit const Command* const kLiveSubcommands[15] = {
    &kLiveStart,           // 1
    &kLiveStop,            // 2
    &kLiveList,            // 3
    &kLiveCommune,         // 4
    &kLivePulseWait,       // 5
    &kLiveListPsyches,     // 6
    &kLiveContextSave,     // 7
    &kLivePsycheDownload,  // 8
    &kLiveClearPsyche,     // 9
    &kLiveRevive,          // 10
    &kLiveBootSpine,       // 11
    &kLiveSignoff,         // 12
    &kLiveAmendSignoff,    // 13
    &kLiveFork,            // 14
    &kLivePickSpec,        // 15
};

constinit const Command kLive = add_live_subcommands(Command("live"))
                                    .subcommand_required()
                                    .arg_required_else_help()
                                    .about("Live agent subcommands")
                                    .group(ArgGroup("Live"));

}  // namespace vesk::cli::grammar
