// SPDX-License-Identifier: MIT
// Qt's start-up probes its runtime folder with mkdir() and makes
// /tmp/runtime-<user> when the session names none; no setting turns that off.
// A seccomp filter answers the call instead.
#include "forms/qt/NoFolders.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <array>
#include <cerrno>
#include <cstddef>

namespace forms::qt {

void MakeNoFolders() {
#if defined(__x86_64__)
  constexpr auto LoadWord = BPF_LD | BPF_W | BPF_ABS;
  constexpr auto JumpIfEqual = BPF_JMP | BPF_JEQ | BPF_K;
  // Calls of another architecture's numbering pass; mkdir and mkdirat get EEXIST.
  std::array<sock_filter, 7> rules{{
      BPF_STMT(LoadWord, offsetof(seccomp_data, arch)),
      BPF_JUMP(JumpIfEqual, AUDIT_ARCH_X86_64, 0, 3),
      BPF_STMT(LoadWord, offsetof(seccomp_data, nr)),
      BPF_JUMP(JumpIfEqual, __NR_mkdir, 2, 0),
      BPF_JUMP(JumpIfEqual, __NR_mkdirat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EEXIST),
  }};
  const sock_fprog program{static_cast<unsigned short>(rules.size()), rules.data()};
  // A kernel that refuses the filter leaves things as they were.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) {
    ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
  }
#endif
}

}  // namespace forms::qt
