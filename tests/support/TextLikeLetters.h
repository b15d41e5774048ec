// The counted letters of a long text by value, with uneven counts like the real text's: for the chance's tests and benchmarks.
#pragma once

#include <vector>

#include "core/chance/ValueCount.h"

namespace chancetest {

// Letter values from 1 to 1000 with the uneven counts of a long text
// (330,000 letters): the shape the program meets.
inline const std::vector<nuvrek::chance::ValueCount> textLetters = {
    {1, 52000},   {2, 11000},  {3, 2500},   {4, 9000},   {5, 14000},  {6, 17000},   {7, 3000},
    {8, 4300},    {9, 1300},   {10, 25000}, {20, 10000}, {30, 38000}, {40, 26000},  {50, 27000},
    {60, 1700},   {70, 9000},  {80, 8500},  {90, 2200},  {100, 7000}, {200, 12000}, {300, 3000},
    {400, 10000}, {500, 1500}, {600, 4000}, {700, 2000}, {800, 2600}, {900, 1000},  {1000, 1200}};

}  // namespace chancetest
