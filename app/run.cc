// The one place where a failure is caught.
#include "app/run.h"

#include "app/dialogue.h"
#include "app/report_failure.h"

namespace bmi {

int run_and_report(console& console, standard_io& streams, std::optional<failure>* ended_by) {
  try {
    return run_dialogue(console);
  } catch (const failure& failure) {
    if (ended_by != nullptr) ended_by->emplace(failure);
    return report_failure(failure, console, streams);
  }
}

}  // namespace bmi
