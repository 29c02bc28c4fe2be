#pragma once

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim events FILE [--json]`: summarises the event log FILE (see EventSummary): the
// count of each event, the ads by purpose, the ad revenue and the milestones reached. Lines that
// cannot be read are listed and skipped. Returns 0, or 1 when the file cannot be read.
int RunEvents(const SimOptions& options);

}  // namespace swarm::sim
